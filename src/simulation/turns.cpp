#include <string>

#include "kelto_ticks.h"
#include "simulation/bars.h"
#include "simulation/turn_order.h"

namespace kt {

void KeltoTicks::ManualTicks() {
    CalcCurrntMaxBar();
    debuffRemovalSafe = 1;
    if (const auto acting = actingSlot(slots, currntMaxBar)) {
        const Side actingSide = sideOf(*acting);
        UnitSlot& unit = slot(*acting);
        SideSettings& own = side(actingSide);
        ++totalTurnCount;
        controls_.totalTurnCount->setText(std::to_string(totalTurnCount));
        unit.speedbar = 0;
        ++own.turnCount;
        controls_.side(actingSide).turnCountLabel->setText(std::to_string(own.turnCount));
        countDownEffects(unit, own);
    }
    surge();
    purge();
    calculateCombatSpeed();
    AdvanceAllBars();
    UntickAllBuffsAndDebuffsUI();
    debuffRemovalSafe = 0;
    ShowAndHideSkills();
    ArrangeSpellsLocation();
}

namespace {

// A unit at combat speed 1 in real-time-arena mode needs 6,667 ticks from an empty bar.
constexpr int kMaxTicksPerTurn = 250'000;

}  // namespace

void KeltoTicks::ManualTurns() {
    CalcCurrntMaxBar();
    if (isReady(currntMaxBar)) {
        ManualTicks();
    }
    CalcCurrntMaxBar();
    for (int ticks = 0; !isReady(currntMaxBar); ++ticks) {
        // Without a positive speed no bar can reach 100; bars pushed far below zero could take
        // longer than anyone waits, so one turn is also bounded in ticks.
        if (!anyPositiveSpeed(slots) || ticks == kMaxTicksPerTurn) {
            return;
        }
        ManualTicks();
        CalcCurrntMaxBar();
    }
}

void KeltoTicks::CheckWhosTurnItIS() {
    CalcCurrntMaxBar();
    const auto acting = actingSlot(slots, currntMaxBar);
    for (Side s : kBothSides) {
        side(s).turn = acting && sideOf(*acting) == s;
    }
    for (SlotId id : kAllSlots) {
        slot(id).turn = acting == id;
    }
    ThisTurnsUnitReferenceValue =
        acting ? controls_.slot(*acting).dropdown->value() : kNoActingUnit;
}

void KeltoTicks::CalcCurrntMaxBar() {
    currntMaxBar = highestBar(slots);
}

}  // namespace kt
