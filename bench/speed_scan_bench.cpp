#include <benchmark/benchmark.h>

#include <array>

#include "analysis/speed_scan.h"
#include "bench_teams.h"

namespace kt {
namespace {

using bench::lineUp;

// The set-up with the enemies' bars as seen.
Battle lineUp(const std::array<bench::Unit, 8>& units, bool realTimeArena,
              const EnemySightings& sightings) {
    Battle b = lineUp(units, realTimeArena);
    b.enemySightings = sightings;
    return b;
}

// Everything an edit brings up to date: the scans of all four enemies.
void runScans(benchmark::State& state, const Battle& battle) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(scanEnemySpeeds(battle));
    }
}

// A fast unit 1 and four enemies seen at different fills, one of them having moved first.
void BM_SpeedScanFourSightings(benchmark::State& state) {
    const Battle b = lineUp(
        {{{482, 160, true},  // Tiana, unit 1
          {52, 110, true},
          {240, 95, false},
          {305, 60, true},
          {84, 120, true},
          {0, 100, false},
          {504, 90, true},
          {1, 80, false}}},
        true,
        {BarSighting::bar(87), BarSighting::moved(), BarSighting::bar(64), BarSighting::bar(0)});
    runScans(state, b);
}
BENCHMARK(BM_SpeedScanFourSightings)->Unit(benchmark::kMicrosecond);

// Arena mode: seven per cent of the speed per tick, so runs are short.
void BM_SpeedScanArena(benchmark::State& state) {
    const Battle b = lineUp(
        {{{152, 140, false},
          {493, 120, true},
          {241, 90, false},
          {0, 70, false},
          {138, 130, true},
          {371, 100, false},
          {0, 90, false},
          {0, 80, false}}},
        false,
        {BarSighting::moved(), BarSighting::bar(95), BarSighting::bar(70), BarSighting::bar(45)});
    runScans(state, b);
}
BENCHMARK(BM_SpeedScanArena)->Unit(benchmark::kMicrosecond);

// A slow unit 1 behind two fast enemies: the longest run to its first turn, with turns of
// others in between.
void BM_SpeedScanSlowUnitOne(benchmark::State& state) {
    const Battle b = lineUp(
        {{{0, 0, false},
          {1, 0, false},
          {2, 0, false},
          {3, 0, false},
          {9, 250, true},
          {118, 200, true},
          {0, 0, false},
          {1, 0, false}}},
        true,
        {BarSighting::moved(), BarSighting::moved(), BarSighting::bar(50), BarSighting::bar(99)});
    runScans(state, b);
}
BENCHMARK(BM_SpeedScanSlowUnitOne)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kt
