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

void KeltoTicks::ManualTurns() {
    CalcCurrntMaxBar();
    if (isReady(currntMaxBar)) {
        ManualTicks();
    }
    CalcCurrntMaxBar();
    while (!isReady(currntMaxBar)) {
        // Without a positive speed no bar can reach 100.
        if (!anyPositiveSpeed(slots)) {
            return;
        }
        // With nothing pending a tick that moved no bar would repeat itself for ever (bars
        // lowered so far that one tick's gain is lost in rounding).
        const bool settled = !anyEffectPending(slots);
        const BarSnapshot before = barsOf(slots);
        ManualTicks();
        if (settled && sameBars(before, barsOf(slots))) {
            return;
        }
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
