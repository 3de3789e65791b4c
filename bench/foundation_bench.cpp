#include <benchmark/benchmark.h>

#include "screen/calculator_session.h"

namespace kt {
namespace {

// One monster change in the set-up phase: base speed, all combat speeds, ranking, predictions.
void BM_MonsterChange(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    Dropdown& selector = *session.screen().controls.slot(SlotId::PB).dropdown;
    int monster = 0;
    for (auto _ : state) {
        monster = (monster + 1) % 535;
        selector.setValue(monster);
    }
}
BENCHMARK(BM_MonsterChange);

// One idle frame of the run phase once the bars are shown: the bars are unchanged, so no label
// is formatted again (10^7 such frames must stay within 2 s).
void BM_RunPhaseFrame(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    auto& c = session.screen().controls;
    for (SlotId id : kAllSlots) {
        c.slot(id).runeSpeedInput->setText("150");
    }
    c.startButton->click();
    while (!session.calculator().battle.maxCalcCompleted) {
        session.frame();
    }
    for (auto _ : state) {
        session.frame();
    }
}
BENCHMARK(BM_RunPhaseFrame);

}  // namespace
}  // namespace kt
