#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

namespace kt {

// The record of one ranked unit.
struct SpeedOrgeniser {
    SpeedOrgeniser(std::string unit, std::int32_t newCombatSpeed, std::int32_t newMonsterID,
                   float newATBMag, float newSBMulti, float newCurrentATB,
                   float newAllPurgeSurgeSkillz)
        : name(std::move(unit)),
          combatSpeed(newCombatSpeed),
          monsterID(newMonsterID),
          ATBMag(newATBMag),
          SBMulti(newSBMulti),
          CurrentATB(newCurrentATB),
          AllPurgeSurgeSkillz(newAllPurgeSurgeSkillz) {}

    // Negative places this record before `other`: a higher combat speed comes first.
    // The difference is clamped to 32 bits so that extreme speeds cannot overflow it.
    std::int32_t CompareTo(const SpeedOrgeniser* other) const {
        if (other == nullptr) {
            return 1;
        }
        const std::int64_t difference =
            static_cast<std::int64_t>(other->combatSpeed) - static_cast<std::int64_t>(combatSpeed);
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(difference, INT32_MIN, INT32_MAX));
    }

    std::string name;
    std::int32_t combatSpeed;
    std::int32_t monsterID;
    float ATBMag;
    float SBMulti;
    float CurrentATB;
    float AllPurgeSurgeSkillz;

    bool operator==(const SpeedOrgeniser&) const = default;
};

}  // namespace kt
