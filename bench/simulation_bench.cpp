#include <benchmark/benchmark.h>

#include <array>

#include "screen/calculator_session.h"
#include "screen/input_handlers.h"
#include "screen/run_handlers.h"
#include "screen/turn_handlers.h"

namespace kt {
namespace {

// A started screen in the run phase with the given combat speeds (towers at 0, no runes) and
// the bars all empty.
void enterRun(CalculatorSession& session, const std::array<float, kSlotCount>& speeds,
              bool realTimeArena) {
    session.start();
    KeltoTicks& kt = session.calculator();
    for (Side s : kBothSides) {
        kt.side(s).towerPercent = 0;
    }
    for (SlotId id : kAllSlots) {
        kt.slot(id).baseSpeed = speeds[index(id)];
    }
    kt.battle.RTA = realTimeArena;
    startCalculation(kt.context());
    recalculateSpeeds(kt.context());
}

constexpr std::array<float, kSlotCount> kOrdinarySpeeds = {241, 198, 176, 152, 233, 205, 181, 160};

void BM_AddOneTick(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, kOrdinarySpeeds, true);
    KeltoTicks& kt = session.calculator();
    for (auto _ : state) {
        addTick(kt.context());
    }
    benchmark::DoNotOptimize(kt.battle.totalTurnCount);
}
BENCHMARK(BM_AddOneTick);

void BM_AddOneTurnOrdinarySpeeds(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, kOrdinarySpeeds, true);
    KeltoTicks& kt = session.calculator();
    for (auto _ : state) {
        addTurn(kt.context());
    }
    benchmark::DoNotOptimize(kt.battle.totalTurnCount);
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
        addTurn(kt.context());
    }
    benchmark::DoNotOptimize(kt.battle.totalTurnCount);
}
BENCHMARK(BM_AddOneTurnSlowestUnit)->Unit(benchmark::kMillisecond);

// A turn no bar can end: enemy A gains 8 a tick, lost in rounding on a bar surged to -1e30,
// while enemy D's bar falls every tick and the others stand still. Each press plays no turn.
void BM_AddOneTurnNoBarCanFill(benchmark::State& state) {
    CalculatorSession session;
    enterRun(session, {0, 0, 0, 0, 533, 0, 0, -3}, true);
    KeltoTicks& kt = session.calculator();
    kt.slot(SlotId::EPA).speedbar = -1e30f;
    for (auto _ : state) {
        addTurn(kt.context());
    }
    benchmark::DoNotOptimize(kt.battle.totalTurnCount);
}
BENCHMARK(BM_AddOneTurnNoBarCanFill)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kt
