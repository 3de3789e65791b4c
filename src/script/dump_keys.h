#pragma once

#include <string_view>

namespace kt::dump_keys {

// The dump's names for the members of the "model" object. Scripts and the docs read them, so
// they stay as they are whatever the model calls its members.

// A slot's keys: the slot's prefix ("playerA", "enemyPlayerB") followed by one of these.
inline constexpr std::string_view kPlayerSlotPrefix = "player";
inline constexpr std::string_view kEnemySlotPrefix = "enemyPlayer";
inline constexpr std::string_view kBaseSpeed = "BaseSpeed";
inline constexpr std::string_view kRuneSpeed = "RuneSpeed";
inline constexpr std::string_view kSwiftSet = "SwiftSet";
inline constexpr std::string_view kRuneSpeedSwiftTemp = "RuneSpeedSwiftTemp";
inline constexpr std::string_view kCombatSpeedOriginal = "CombatSpeedOriginal";
inline constexpr std::string_view kCombatSpeed = "CombatSpeed";
inline constexpr std::string_view kSpeedbar = "Speedbar";
inline constexpr std::string_view kSpeedBuffCount = "SpeedBuffCount";
inline constexpr std::string_view kSpeedDebuffCount = "SpeedDebuffCount";
// The slot's surge and purge switches: one of these followed by the slot letter.
inline constexpr std::string_view kPlayerSurge = "surgePlayer";
inline constexpr std::string_view kEnemySurge = "surgeEnemy";
inline constexpr std::string_view kPlayerPurge = "purgePlayer";
inline constexpr std::string_view kEnemyPurge = "purgeEnemy";
// After the slot's short tag ("PA", "EPB").
inline constexpr std::string_view kTurn = "Turn";
inline constexpr std::string_view kSearchMatches = "MonsNamesList";
inline constexpr std::string_view kTypedRuneSpeed = "ChangeToInt";

// A ranking record's keys.
inline constexpr std::string_view kRecordName = "name";
inline constexpr std::string_view kRecordCombatSpeed = "combatSpeed";
inline constexpr std::string_view kRecordMonster = "monsterID";
inline constexpr std::string_view kRecordSkillBar = "ATBMag";
inline constexpr std::string_view kRecordBuffMultiplier = "SBMulti";
inline constexpr std::string_view kRecordBar = "CurrentATB";
inline constexpr std::string_view kRecordBarSkill = "AllPurgeSurgeSkillz";

// A side's keys: "player" or "enemy" followed by one of these.
inline constexpr std::string_view kPlayerSidePrefix = "player";
inline constexpr std::string_view kEnemySidePrefix = "enemy";
inline constexpr std::string_view kUseLeaderSkill = "UseLeaderSkill";
inline constexpr std::string_view kLeaderSkill = "LeaderSkillMulti";
inline constexpr std::string_view kTowerBonus = "TowerPercentMultiplaier";
inline constexpr std::string_view kSpeedBuffDuration = "SpeedBuffDuration";
inline constexpr std::string_view kSpeedDebuffDuration = "SpeedDebuffDuration";
inline constexpr std::string_view kSurgeValue = "SurgeValue";
inline constexpr std::string_view kPurgeValue = "PurgeValue";
// A side's keys named whole, player first.
struct SideKey {
    std::string_view player;
    std::string_view enemy;
};
inline constexpr SideKey kSideTurn = {"PlayersTurn", "EnemiesTurn"};
inline constexpr SideKey kTurnCount = {"PlayerTurnCount", "EnemyTurnCount"};
inline constexpr SideKey kActivateOnFirstSpeedBuff = {"playerActivateOnFirstSpeedBuff",
                                                      "enemyPlayerActivateOnFirstSpeedBuff"};
inline constexpr SideKey kRanking = {"PlayerCombatSpeedSortingList", "EnemyCombatSpeedSortingList"};
inline constexpr SideKey kSwitchUnitCombatSpeed = {"PlayerSelectedSwitchUnitCombatSpeed",
                                                   "EnemySelectedSwitchUnitCombatSpeed"};
inline constexpr SideKey kSwitchMonsterSave = {"dropdownPlayerSwitchTempSave",
                                               "dropdownEnemyPlayerSwitchTempSave"};
inline constexpr SideKey kSwitchTargetMonsterSave = {"dropdownPlayerSwitchTargetTempSave",
                                                     "dropdownEnemyPlayerSwitchTargetTempSave"};
inline constexpr SideKey kSwitchRuneSpeedSave = {"PlayerRuneSpeedSwitchTempSave",
                                                 "EnemyPlayerRuneSpeedSwitchTempSave"};
inline constexpr SideKey kSwitchTargetRuneSpeedSave = {"PlayerRuneSpeedSwitchTargetTempSave",
                                                       "EnemyPlayerRuneSpeedSwitchTargetTempSave"};
inline constexpr SideKey kSwitchSwiftSetSave = {"PlayerSwiftSetTempSave",
                                                "EnemyPlayerSwiftSetTempSave"};
inline constexpr SideKey kSwitchTargetSwiftSetSave = {"PlayerSwiftSetTargetTempSave",
                                                      "EnemyPlayerSwiftSetTargetTempSave"};
inline constexpr SideKey kSwitchTarget = {"playertoSwitch", "enemyToSwitch"};

// The battle's and the screen's own keys.
inline constexpr std::string_view kRealTimeArena = "RTA";
inline constexpr std::string_view kTickSize = "TickSize";
inline constexpr std::string_view kRunning = "start";
inline constexpr std::string_view kOpeningDone = "maxCalcCompleted";
inline constexpr std::string_view kOpeningTicks = "maxInitialTicks";
inline constexpr std::string_view kHighestBar = "currntMaxBar";
inline constexpr std::string_view kActingMonster = "ThisTurnsUnitReferenceValue";
inline constexpr std::string_view kTotalTurnCount = "totalTurnCount";
inline constexpr std::string_view kEffectsBeingCleared = "debuffRemovalSafe";
inline constexpr std::string_view kLeadReduction = "VariableB";
// Followed by the unit's number, 2 to 4.
inline constexpr std::string_view kMinimumCombatSpeed = "MinrequiredCombatSpeedP";
inline constexpr std::string_view kRuneSpeedRequired = "runeSpeedRequiredP";
inline constexpr std::string_view kCloseSearchOnOneMatch =
    "SearchBoxDisapearsAsSoonAsListShowsOneResult";

}  // namespace kt::dump_keys
