#include "simulation/battle_turns.h"

#include <algorithm>

#include "simulation/bars.h"
#include "simulation/battle_effects.h"
#include "simulation/turn_order.h"

namespace kt {

std::array<float, kSlotCount> barsOf(const Battle& b) {
    std::array<float, kSlotCount> bars{};
    std::transform(b.slots.begin(), b.slots.end(), bars.begin(),
                   [](const UnitSlot& s) { return s.speedbar; });
    return bars;
}

std::optional<SlotId> whoseTurn(Battle& b) {
    b.topBar = highestBar(b.slots);
    const auto acting = actingSlot(b.slots, b.topBar);
    for (Side s : kBothSides) {
        b.side(s).turn = acting && sideOf(*acting) == s;
    }
    for (SlotId id : kAllSlots) {
        b.slot(id).turn = acting == id;
    }
    b.actingMonster = acting ? b.slot(*acting).monster : kNoActingUnit;
    return acting;
}

void playTick(Battle& b) {
    b.topBar = highestBar(b.slots);
    if (const auto ended = actingSlot(b.slots, b.topBar)) {
        UnitSlot& unit = b.slot(*ended);
        SideSettings& own = b.side(sideOf(*ended));
        ++b.totalTurnCount;
        unit.speedbar = 0;
        ++own.turnCount;
        countDownEffects(unit, own);
    }
    applySurges(b);
    applyPurges(b);
    updateCombatSpeeds(b);
    advanceBars(b.slots, b.TickSize);
    // The tick ends the switches' part, not the effects: their counts run on.
    for (UnitSlot& unit : b.slots) {
        unit.switches[EffectToggle::Buff] = false;
        unit.switches[EffectToggle::Debuff] = false;
    }
    whoseTurn(b);
}

TurnOutcome playTurn(Battle& b, const TickObserver& afterEachTick) {
    TurnOutcome outcome;
    auto tick = [&] {
        playTick(b);
        ++outcome.ticks;
        if (afterEachTick) {
            afterEachTick(b);
        }
    };
    b.topBar = highestBar(b.slots);
    if (isReady(b.topBar)) {
        tick();
    }
    b.topBar = highestBar(b.slots);
    for (int ticks = 0; !isReady(b.topBar); ++ticks) {
        // After a tick the speeds stay until a unit is ready, so a bar that cannot fill at
        // them now never fills.
        if (!anyPositiveSpeed(b.slots) || ticks == kMaxTicksPerTurn ||
            (outcome.ticks > 0 && !anyBarCanFill(b.slots, b.TickSize))) {
            outcome.stalled = true;
            return outcome;
        }
        const auto barsBefore = barsOf(b);
        tick();
        if (barsOf(b) == barsBefore && !isReady(b.topBar) && anyPositiveSpeed(b.slots) &&
            ticks + 1 < kMaxTicksPerTurn) {
            // The bars stood still (a bar pushed so far below zero that a tick's gain is lost
            // in rounding). A tick that changes nothing at all changes nothing ever after, so
            // the turn can end here with what the bound would give.
            const Battle before = b;
            tick();
            ++ticks;
            if (b == before) {
                outcome.stalled = true;
                return outcome;
            }
        }
        b.topBar = highestBar(b.slots);
    }
    outcome.acting = actingSlot(b.slots, b.topBar);
    return outcome;
}

void startRun(Battle& b) {
    b.running = true;
}

void restartRun(Battle& b) {
    for (UnitSlot& unit : b.slots) {
        unit.speedbar = 0;
        unit.speedBuffCount = 0;
        unit.speedDebuffCount = 0;
    }
    for (SlotId id : kAllSlots) {
        for (EffectToggle toggle : kAllEffectToggles) {
            switchEffect(b, id, toggle, false);
        }
    }
    // A pending effect must not leak into the next run.
    for (UnitSlot& unit : b.slots) {
        unit.surge = false;
        unit.purge = false;
        unit.skillSurgeAmount.reset();
        unit.skillPurgeAmount.reset();
    }
    b.maxCalcCompleted = false;
    b.running = false;
    b.totalTurnCount = 0;
    for (SideSettings& side : b.sides) {
        side.turnCount = 0;
    }
    updateCombatSpeeds(b);
}

bool playStartUpFrame(Battle& b) {
    if (!b.maxCalcCompleted) {
        b.maxInitialTicks = highestBar(b.slots);
    }
    if (!b.running) {
        return false;
    }
    if (b.maxInitialTicks < 100 && !b.maxCalcCompleted) {
        advanceBars(b.slots, b.TickSize);
        whoseTurn(b);
        return true;
    }
    b.maxCalcCompleted = true;
    return false;
}

}  // namespace kt
