#pragma once

#include <array>

#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// Per unit A..D of a side: whether its combat speed equals that of at least one other unit of
// the same side. Only tied units can change places: speed alone cannot order them.
std::array<bool, kSlotsPerSide> tiedUnits(const std::array<UnitSlot, kSlotCount>& slots, Side side);

// Per unit A..D of a side: whether it can change places with a selected unit whose combat
// speed, truncated to a whole number, is `selectedSpeed`. The selected unit itself passes.
std::array<bool, kSlotsPerSide> switchTargets(const std::array<UnitSlot, kSlotCount>& slots,
                                              Side side, int selectedSpeed);

}  // namespace kt
