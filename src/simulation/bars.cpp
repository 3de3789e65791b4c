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

bool anyBarCanFill(const std::array<UnitSlot, kSlotCount>& slots, float tickSize) {
    // Between 64 and 100 floats lie 2^-17 apart: a smaller gain than half of that rounds away
    // there, and a bar on its way to 100 passes through.
    constexpr float kLeastGainToFill = 0x1p-18f;
    for (const auto& s : slots) {
        const float gain = s.combatSpeed * tickSize;
        if (gain >= kLeastGainToFill && s.speedbar + gain > s.speedbar) {
            return true;
        }
    }
    return false;
}

float overflowFill(float bar) {
    // A bar of 150 gives 1.5 - 1 = 0.5, and one of 100 or less gives 0.
    const float above = bar / 100.0f - 1.0f;
    return above > 0 ? above : 0.0f;
}

}  // namespace kt
