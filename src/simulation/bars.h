#pragma once

#include <array>

#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// The highest of the eight bars: the first kept, replaced only by a strictly greater one.
float highestBar(const std::array<UnitSlot, kSlotCount>& slots);

// One tick: bar += combat speed x tick size, for the eight slots in slot order.
void advanceBars(std::array<UnitSlot, kSlotCount>& slots, float tickSize);

// Whether ticks at today's combat speeds may still bring a bar to 100: some unit's gain is
// positive, moves its bar, and is not lost in rounding before the bar gets there. False only
// when no bar can.
bool anyBarCanFill(const std::array<UnitSlot, kSlotCount>& slots, float tickSize);

// The second gauge's fill: the part of the bar above 100, as a fraction.
float overflowFill(float bar);

}  // namespace kt
