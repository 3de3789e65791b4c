#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "model/number_text.h"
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

// Bars as a run shows them: a spread of fill values from empty to past full.
std::array<float, 64> barValues() {
    std::array<float, 64> bars{};
    float bar = 0.37f;
    for (float& b : bars) {
        b = bar;
        bar = bar * 1.7f + 3.1f;
        if (bar > 130.0f) {
            bar -= 129.0f;
        }
    }
    return bars;
}

// One text of one bar an iteration, the bars in turn.
template <std::string (*format)(float)>
void formatBars(benchmark::State& state) {
    const std::array<float, 64> bars = barValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(bars[i++ % bars.size()]));
    }
}

// The label of one bar with two decimals: 50 chips and 8 bars write it each frame they change.
void BM_BarText(benchmark::State& state) {
    formatBars<formatF2>(state);
}
BENCHMARK(BM_BarText);

// The shortest text of one number, as every number of a dump is written.
void BM_ShortestText(benchmark::State& state) {
    formatBars<formatShortest>(state);
}
BENCHMARK(BM_ShortestText);

}  // namespace
}  // namespace kt
