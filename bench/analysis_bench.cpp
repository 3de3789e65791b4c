#include <benchmark/benchmark.h>

#include <array>

#include "screen/calculator_session.h"
#include "screen/row_handlers.h"

namespace kt {
namespace {

// One ArrangePlayerSlots on a set-up screen: ranking, rows, predictions, conversions and labels.
void BM_ArrangePlayerSlots(benchmark::State& state) {
    CalculatorSession s;
    s.start();
    ScreenControls& c = s.screen().controls;
    // Unit 1 reduces bars, so leadReductionTicks and the tick corrections do real work; the four
    // base speeds take both conversion variants.
    const std::array<int, 4> monsters = {84, 482, 203, 240};  // Chiwu, Tiana, Hwahee, Juno
    const std::array<const char*, 4> runes = {"150", "90", "70", "40"};
    for (SlotId id : slotsOf(Side::Player)) {
        c.slot(id).dropdown->setValue(monsters[letterIndex(id)]);
        c.slot(id).runeSpeedInput->setText(runes[letterIndex(id)]);
    }
    c.slot(SlotId::PC).swiftSetCheck->setOn(true);
    s.log().takeLines();
    KeltoTicks& calculator = s.calculator();
    for (auto _ : state) {
        arrangeSide(calculator.context(), Side::Player);
        benchmark::DoNotOptimize(calculator.analysis.runeSpeedRequired);
        // The diagnostic lines would otherwise pile up over the run.
        benchmark::DoNotOptimize(s.log().takeLines());
    }
}
BENCHMARK(BM_ArrangePlayerSlots);

}  // namespace
}  // namespace kt
