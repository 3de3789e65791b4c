#pragma once

#include <cstdint>
#include <string>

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
    std::int32_t CompareTo(const SpeedOrgeniser* other) const {
        return other == nullptr ? 1 : other->combatSpeed - combatSpeed;
    }

    std::string name;
    std::int32_t combatSpeed;
    std::int32_t monsterID;
    float ATBMag;
    float SBMulti;
    float CurrentATB;
    float AllPurgeSurgeSkillz;
};

}  // namespace kt
