/*
 * Works out a unit's speed from its buff and debuff counts, and a bar after a purge.
 */
#include "simulation/effect_rules.h"

#include <cmath>

namespace kt {

SpeedUnderEffects speedUnderEffects(float unroundedSpeed, int buffCount, int debuffCount) {
    if (buffCount >= 1 && debuffCount == 0) {
        const float buffed = unroundedSpeed * kSpeedBuffFactor;
        // Rounding up comes after the factor: 101.5 gives 131.95 and so 132, while rounding first
        // would give 102, then 132.6 and 133.
        return {std::ceil(buffed), true, false};
    }
    if (buffCount >= 1 && debuffCount >= 1) {
        return {std::ceil(unroundedSpeed), true, true};
    }
    if (buffCount == 0 && debuffCount >= 1) {
        const float slowed = unroundedSpeed * kSpeedDebuffFactor;
        return {std::ceil(slowed), false, true};
    }
    return {std::ceil(unroundedSpeed), false, false};
}

float purgedBar(float bar, float purgeValue) {
    const float reduced = bar - purgeValue;
    return reduced > 0 ? reduced : 0.0f;
}

}  // namespace kt
