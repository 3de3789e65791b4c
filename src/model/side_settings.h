#pragma once

#include <vector>

#include "model/ranking_record.h"

namespace kt {

// The members of one side. Flat names: playerUseLeaderSkill / enemyUseLeaderSkill and so on.
struct SideSettings {
    bool useLeaderSkill = false;             // playerUseLeaderSkill
    float leaderSkillMulti = 0;              // playerLeaderSkillMulti
    float towerSpeedBonus = 15;              // playerTowerPercentMultiplaier
    int speedBuffDuration = 2;               // playerSpeedBuffDuration
    int speedDebuffDuration = 2;             // playerSpeedDebuffDuration
    float surgeValue = 100;                  // playerSurgeValue
    float purgeValue = 100;                  // playerPurgeValue
    bool turn = false;                       // PlayersTurn / EnemiesTurn
    int turnCount = 0;                       // PlayerTurnCount
    bool activateOnFirstSpeedBuff = false;   // playerActivateOnFirstSpeedBuff
    std::vector<RankingRecord> sortingList;  // PlayerCombatSpeedSortingList

    // Manual slot switching.
    int selectedSwitchUnitCombatSpeed = 0;    // PlayerSelectedSwitchUnitCombatSpeed
    int dropdownSwitchTempSave = 0;           // dropdownPlayerSwitchTempSave
    int dropdownSwitchTargetTempSave = 0;     // dropdownPlayerSwitchTargetTempSave
    float runeSpeedSwitchTempSave = 0;        // PlayerRuneSpeedSwitchTempSave
    float runeSpeedSwitchTargetTempSave = 0;  // PlayerRuneSpeedSwitchTargetTempSave
    bool swiftSetTempSave = false;            // PlayerSwiftSetTempSave
    bool swiftSetTargetTempSave = false;      // PlayerSwiftSetTargetTempSave
    int toSwitch = 0;                         // playertoSwitch / enemyToSwitch

    bool operator==(const SideSettings&) const = default;
};

}  // namespace kt
