#pragma once

namespace kt {

// The members of one side. Flat names: playerUseLeaderSkill / enemyUseLeaderSkill and so on.
struct SideSettings {
    bool useLeaderSkill = false;            // playerUseLeaderSkill
    float leaderSkillMulti = 0;             // playerLeaderSkillMulti
    float towerSpeedBonus = 15;             // playerTowerPercentMultiplaier
    int speedBuffDuration = 2;              // playerSpeedBuffDuration
    int speedDebuffDuration = 2;            // playerSpeedDebuffDuration
    float surgeValue = 100;                 // playerSurgeValue
    float purgeValue = 100;                 // playerPurgeValue
    bool turn = false;                      // PlayersTurn / EnemiesTurn
    int turnCount = 0;                      // PlayerTurnCount
    bool activateOnFirstSpeedBuff = false;  // playerActivateOnFirstSpeedBuff

    bool operator==(const SideSettings&) const = default;
};

}  // namespace kt
