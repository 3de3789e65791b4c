# Shared set-up, included by scenarios: arena mode; enemy: a Tiana at 211 and an Abigail at 119;
# player: an Abigail at 139; the other units stand still. Not started.
type playerBRuneSpeedInput -114
include still_rear_units.kts
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 482
type enemyPlayerARuneSpeedInput 100
select dropdownEnemyPlayerB 1
select dropdownPlayerA 1
type playerARuneSpeedInput 20
