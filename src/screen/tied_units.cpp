/*
 * Finds units of one side with exactly equal combat speeds, then narrows them to those matching a
 * selected unit's whole-number speed.
 */
#include "screen/tied_units.h"

#include "model/combat_speed.h"

namespace kt {

std::array<bool, kSlotsPerSide> tiedUnits(const std::array<UnitSlot, kSlotCount>& slots,
                                          Side side) {
    const auto ids = slotsOf(side);
    std::array<bool, kSlotsPerSide> tied{};
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        for (std::size_t j = 0; j < kSlotsPerSide; ++j) {
            if (i != j && slots[index(ids[i])].combatSpeed == slots[index(ids[j])].combatSpeed) {
                tied[i] = true;
            }
        }
    }
    return tied;
}

std::array<bool, kSlotsPerSide> switchTargets(const std::array<UnitSlot, kSlotCount>& slots,
                                              Side side, int selectedSpeed) {
    const auto ids = slotsOf(side);
    auto targets = tiedUnits(slots, side);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        // With speeds 180.4, 180.4, 180.9 and 95 and a selected speed of 180, the first two pass.
        // The third also truncates to 180 but is tied with no one, so it stays out.
        targets[i] =
            targets[i] && truncateToInt32(slots[index(ids[i])].combatSpeed) == selectedSpeed;
    }
    return targets;
}

}  // namespace kt
