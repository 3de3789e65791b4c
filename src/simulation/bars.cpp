/*
 * Finds the highest speed bar, moves the bars on by one tick and measures how far a bar is past
 * 100.
 */
#include "simulation/bars.h"

namespace kt {

float highestBar(const std::array<UnitSlot, kSlotCount>& slots) {
    float highest = slots[0].speedbar;
    for (std::size_t i = 1; i < kSlotCount; ++i) {
        if (slots[i].speedbar > highest) {
            highest = slots[i].speedbar;
        }
    }
    return highest;
}

void advanceBars(std::array<UnitSlot, kSlotCount>& slots, float tickSize) {
    for (auto& s : slots) {
        const float gain = s.combatSpeed * tickSize;
        s.speedbar = s.speedbar + gain;
    }
}

float overflowFill(float bar) {
    // A bar of 150 gives 1.5 - 1 = 0.5, and one of 100 or less gives 0.
    const float above = bar / 100.0f - 1.0f;
    return above > 0 ? above : 0.0f;
}

}  // namespace kt
