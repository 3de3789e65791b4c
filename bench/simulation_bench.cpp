#include <benchmark/benchmark.h>

#include <array>

#include "screen/calculator_session.h"

namespace kt {
namespace {

// A started screen in the run phase with the given combat speeds (towers at 0, no runes) and
// the bars all empty.
void enterRun(CalculatorSession& session, const std::array<float, kSlotCount>& speeds,
              bool realTimeArena) {
    session.start();
    KeltoTicks& kt = session.calculator();
    for (Side s : kBothSides) {
        kt.side(s).towerPercentMultiplaier = 0;
    }
    for (SlotId id : kAllSlots) {
        kt.slot(id).baseSpeed = speeds[index(id)];
    }
    kt.RTA = realTimeArena;
    kt.StartCalc();
    kt.calculateCombatSpeed();
}

constexpr std::array<float, kSlotCount> kOrdinarySpeeds = {241, 198, 176, 152, 233, 205, 181, 160};

void BM_AddOneTick(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, kOrdinarySpeeds, true);
    KeltoTicks& kt = session.calculator();
    for (auto _ : state) {
        kt.ManualTicks();
    }
    benchmark::DoNotOptimize(kt.totalTurnCount);
}
BENCHMARK(BM_AddOneTick);

void BM_AddOneTurnOrdinarySpeeds(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, kOrdinarySpeeds, true);
    KeltoTicks& kt = session.calculator();
    for (auto _ : state) {
        kt.ManualTurns();
    }
    benchmark::DoNotOptimize(kt.totalTurnCount);
}
BENCHMARK(BM_AddOneTurnOrdinarySpeeds);

// The longest honest wait: one unit at combat speed 1 in real-time-arena mode, the others
// still, from an empty bar to its turn (about 6667 ticks).
void BM_AddOneTurnSlowestUnit(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, {1, 0, 0, 0, 0, 0, 0, 0}, true);
    KeltoTicks& kt = session.calculator();
    for (auto _ : state) {
        kt.slot(SlotId::PA).speedbar = 0;
        kt.ManualTurns();
    }
    benchmark::DoNotOptimize(kt.totalTurnCount);
}
BENCHMARK(BM_AddOneTurnSlowestUnit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kt
