#include "model/combat_speed.h"

#include <climits>
#include <cmath>

#include "model/roster.h"

namespace kt {

float tickSizeFor(bool realTimeArena) {
    return realTimeArena ? kRealTimeArenaTickSize : kArenaTickSize;
}

std::int32_t truncateToInt32(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483647 has no exact float, so the test uses the next power of two. Casting a value
    // beyond the range would be undefined.
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(value);
}

float leaderFraction(bool useLeaderSkill, float leaderPercent) {
    return useLeaderSkill ? leaderPercent / 100.0f : 0;
}

float towerFraction(float towerPercent) {
    return towerPercent / 100.0f;
}

void computeSlotCombatSpeed(UnitSlot& slot, float tower, float leader) {
    const float b = slot.baseSpeed;
    float rune = slot.runeSpeed;
    if (slot.swiftSet) {
        if (MonsterRoster::isWholeNoBaseSpeed(b)) {
            slot.runeSpeedSwiftTemp = slot.runeSpeed;
        } else {
            // Base 101 and rune speed 100 on this path: the quarter is 25.25, the flat part is
            // 73.75 rounded up to 74, and the sum is 99.25.
            const float quarter = b * 0.25f;
            const float flat = std::ceil((slot.runeSpeed - quarter) - 1.0f);
            slot.runeSpeedSwiftTemp = flat + quarter;
        }
        rune = slot.runeSpeedSwiftTemp;
    }
    const float withRunes = b + rune;
    const float towerBonus = b * tower;
    const float withTower = withRunes + towerBonus;
    const float leaderBonus = b * leader;
    const float v = withTower + leaderBonus;
    // Both forms are kept: 215.4 stays here unrounded, while the combat speed becomes 216.
    slot.combatSpeedOriginal = v;
    slot.combatSpeed = std::ceil(v);
}

float computeCombatSpeeds(std::array<UnitSlot, kSlotCount>& slots,
                          const std::array<SideSettings, 2>& sides, bool realTimeArena) {
    for (SlotId id : kAllSlots) {
        const SideSettings& side = sides[index(sideOf(id))];
        computeSlotCombatSpeed(slots[index(id)], towerFraction(side.towerPercent),
                               leaderFraction(side.useLeaderSkill, side.leaderPercent));
    }
    return tickSizeFor(realTimeArena);
}

}  // namespace kt
