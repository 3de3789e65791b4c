#include <benchmark/benchmark.h>

#include <array>

#include "analysis/timeline.h"
#include "model/combat_speed.h"
#include "screen/calculator_session.h"
#include "simulation/battle_effects.h"

namespace kt {
namespace {

constexpr RosterIndex kTiana = 482;
constexpr RosterIndex kChiwu = 84;

// A set-up battle as the screen holds it after an edit: ordinary rune speeds, towers at 15 %,
// a surge and a purge skill on each side.
Battle ordinaryBattle() {
    Battle b;
    constexpr std::array<RosterIndex, kSlotCount> monsters = {kTiana, 52,  10, 20,
                                                              kChiwu, 138, 30, 40};
    constexpr std::array<float, kSlotCount> runes = {120, 95, 80, 60, 115, 100, 75, 55};
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = b.slot(id);
        unit.monster = monsters[index(id)];
        unit.baseSpeed =
            static_cast<float>(kRosterEntries[static_cast<std::size_t>(unit.monster)].baseSpeed);
        unit.runeSpeed = runes[index(id)];
    }
    updateCombatSpeeds(b);
    return b;
}

void lookAheadOf(benchmark::State& state, const Battle& battle, int length) {
    std::size_t entries = 0;
    for (auto _ : state) {
        const Timeline t = lookAhead(battle, {length, true});
        entries = t.entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
}

// The strip's recomputation after an edit in set-up: the start-up run, then the turns.
void BM_TimelineAfterEdit12Turns(benchmark::State& state) {
    lookAheadOf(state, ordinaryBattle(), 12);
}
BENCHMARK(BM_TimelineAfterEdit12Turns)->Unit(benchmark::kMicrosecond);

void BM_TimelineAfterEdit50Turns(benchmark::State& state) {
    lookAheadOf(state, ordinaryBattle(), 50);
}
BENCHMARK(BM_TimelineAfterEdit50Turns)->Unit(benchmark::kMicrosecond);

// The worst case: one unit at combat speed 1 in real-time-arena mode, the others still, so
// that 50 turns would take far more than the look-ahead's tick bound.
void BM_TimelineSlowestUnitToTheBound(benchmark::State& state) {
    Battle b;
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    b.slot(SlotId::PA).baseSpeed = 1;
    updateCombatSpeeds(b);
    lookAheadOf(state, b, 50);
}
BENCHMARK(BM_TimelineSlowestUnitToTheBound)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: the strip only compares the battle with the one it shows.
void BM_TurnOrderFrameWithoutChange(benchmark::State& state) {
    CalculatorSession session;
    session.start();
    KeltoTicks& kt = session.calculator();
    kt.battle = ordinaryBattle();
    kt.turnOrder().refresh(kt.battle);
    for (auto _ : state) {
        kt.turnOrder().refresh(kt.battle);
    }
    benchmark::DoNotOptimize(kt.turnOrder().timeline().entries.size());
}
BENCHMARK(BM_TurnOrderFrameWithoutChange);

}  // namespace
}  // namespace kt
