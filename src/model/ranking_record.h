#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/slot_id.h"

namespace kt {

// The record of one ranked unit: its combat speed, its monster with that monster's skill
// columns, and its bar when it was ranked.
struct RankingRecord {
    RankingRecord(SlotId unit, std::int32_t unitCombatSpeed, std::int32_t unitMonster,
                  float unitSkillBar, float unitBuffMultiplier, float unitBar,
                  float unitSkillBarWithFullPurge)
        : slot(unit),
          combatSpeed(unitCombatSpeed),
          monster(unitMonster),
          skillBar(unitSkillBar),
          buffMultiplier(unitBuffMultiplier),
          bar(unitBar),
          barSkillWithFullPurge(unitSkillBarWithFullPurge) {}

    // Negative places this record before `other`: a higher combat speed comes first.
    // The difference is clamped to 32 bits so that extreme speeds cannot overflow it.
    std::int32_t compare(const RankingRecord* other) const {
        if (other == nullptr) {
            return 1;
        }
        const std::int64_t difference =
            static_cast<std::int64_t>(other->combatSpeed) - static_cast<std::int64_t>(combatSpeed);
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(difference, INT32_MIN, INT32_MAX));
    }

    SlotId slot;
    std::int32_t combatSpeed;
    std::int32_t monster;
    float skillBar;               // the bar its skill moves (the roster's SkillArray)
    float buffMultiplier;         // BuffArray
    float bar;                    // its bar when ranked
    float barSkillWithFullPurge;  // SkillArrayIncluding100PurgeAsPositive

    bool operator==(const RankingRecord&) const = default;
};

}  // namespace kt
