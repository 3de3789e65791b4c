#include <benchmark/benchmark.h>

#include <array>

#include "analysis/tune_ranges.h"
#include "bench_teams.h"

namespace kt {
namespace {

using bench::lineUp;

// All the ranges an edit brings up to date: ranks 2-4, both opponents, and unit 1.
void runTuneRanges(benchmark::State& state, const Battle& battle) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tuneRanges(battle));
    }
}

// A tuned team with a boost and a speed buff among its first three, against a team with a cut.
void BM_TuneRangesSkillTeam(benchmark::State& state) {
    const Battle b = lineUp({{{482, 160, true},  // Tiana, unit 1
                              {52, 110, true},   // Bernard
                              {240, 95, false},  // Juno
                              {305, 60, true},   // Lushen
                              {84, 120, true},   // Chiwu
                              {0, 100, false},   // Abellio
                              {504, 90, true},   // Veromos
                              {1, 80, false}}},  // Abigail
                            true);
    runTuneRanges(state, b);
}
BENCHMARK(BM_TuneRangesSkillTeam)->Unit(benchmark::kMicrosecond);

// A team just put together: units 2-4 far behind unit 1, so every search spans a wide range
// of rune speeds, and no enemy entered yet.
void BM_TuneRangesUntunedTeam(benchmark::State& state) {
    const Battle b = lineUp({{{9, 250, true},  // Akroma, unit 1
                              {1, 0, false},
                              {2, 0, false},
                              {3, 0, false},
                              {0, 0, false},
                              {0, 0, false},
                              {0, 0, false},
                              {0, 0, false}}},
                            true);
    runTuneRanges(state, b);
}
BENCHMARK(BM_TuneRangesUntunedTeam)->Unit(benchmark::kMicrosecond);

// Arena mode: seven per cent of the speed per tick, so runs are short.
void BM_TuneRangesArena(benchmark::State& state) {
    const Battle b = lineUp({{{152, 140, false},  // Frigate
                              {493, 120, true},   // Triton
                              {241, 90, false},   // Kabilla
                              {0, 70, false},
                              {138, 130, true},   // Eshir
                              {371, 100, false},  // Poseidon
                              {0, 90, false},
                              {0, 80, false}}},
                            false);
    runTuneRanges(state, b);
}
BENCHMARK(BM_TuneRangesArena)->Unit(benchmark::kMicrosecond);

// The slowest team of 20,000 random ones: a Poseidon at the top and a Ganymede among the
// enemies, with wide ranges whose openings change at many rune speeds.
void BM_TuneRangesSlowestRandomTeam(benchmark::State& state) {
    Battle b = lineUp({{{118, 187, true},
                        {140, 49, false},
                        {420, 45, true},
                        {371, 205, true},
                        {158, 0, false},
                        {391, 0, true},
                        {482, 0, true},
                        {371, 0, true}}},
                      true);
    b.side(Side::Player).towerPercent = 4;
    b.side(Side::Player).useLeaderSkill = false;
    b.side(Side::Enemy).towerPercent = 12;
    b.side(Side::Enemy).useLeaderSkill = false;
    updateCombatSpeeds(b);
    runTuneRanges(state, b);
}
BENCHMARK(BM_TuneRangesSlowestRandomTeam)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kt
