#include "analysis/rune_speed_bounds.h"

#include <algorithm>

#include "model/combat_speed.h"

namespace kt {

float combatSpeedAt(const Battle& b, SlotId slot, int rune) {
    UnitSlot unit = b.slot(slot);
    unit.runeSpeed = static_cast<float>(rune);
    const SideSettings& side = b.side(sideOf(slot));
    computeSlotCombatSpeed(unit, towerFraction(side.towerPercent),
                           leaderFraction(side.useLeaderSkill, side.leaderPercent));
    return unit.combatSpeed;
}

int searchCeiling(const UnitSlot& unit) {
    return std::max(kMaxTunedRune, truncateToInt32(unit.runeSpeed));
}

bool ranksAbove(float speedA, SlotId a, float speedB, SlotId b) {
    const std::int32_t sa = truncateToInt32(speedA);
    const std::int32_t sb = truncateToInt32(speedB);
    return sa > sb || (sa == sb && index(a) < index(b));
}

}  // namespace kt
