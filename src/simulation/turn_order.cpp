/*
 * Works out from the bars whose turn it is, and winds down the acting unit's effects when its turn
 * ends.
 */
#include "simulation/turn_order.h"

namespace kt {

std::optional<SlotId> actingSlot(const std::array<UnitSlot, kSlotCount>& slots, float highestBar) {
    if (!isReady(highestBar)) {
        return std::nullopt;
    }
    for (SlotId id : kAllSlots) {
        // Exact comparison works for a maximum taken from these same bars; one from before a
        // change may match none.
        if (slots[index(id)].speedbar == highestBar) {
            return id;
        }
    }
    return std::nullopt;
}

bool sideHasBarAt(const std::array<UnitSlot, kSlotCount>& slots, Side side, float bar) {
    for (SlotId id : slotsOf(side)) {
        if (slots[index(id)].speedbar == bar) {
            return true;
        }
    }
    return false;
}

void countDownEffects(UnitSlot& unit, SideSettings& side) {
    // A buff of 2 applied during this turn stays 2 instead of dropping to 1.
    if (unit.speedBuffCount >= 1 && !side.activateOnFirstSpeedBuff) {
        --unit.speedBuffCount;
    }
    if (unit.speedDebuffCount >= 1) {
        --unit.speedDebuffCount;
    }
    side.activateOnFirstSpeedBuff = false;
}

bool anyPositiveSpeed(const std::array<UnitSlot, kSlotCount>& slots) {
    for (const UnitSlot& s : slots) {
        if (s.combatSpeed > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace kt
