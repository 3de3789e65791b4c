#pragma once

namespace kt {

// The members of one side. Flat names: playerUseLeaderSkill / enemyUseLeaderSkill and so on.
// The leader and tower bonuses are percentages as the player picks them (24 for 24 %); the
// combat-speed calculation turns them into fractions of base speed where it uses them.
struct SideSettings {
    bool useLeaderSkill = false;            // playerUseLeaderSkill
    float leaderPercent = 0;                // playerLeaderSkillMulti
    float towerPercent = 15;                // playerTowerPercentMultiplaier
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
