# Arena mode. Enemy: a Poseidon at 221 and an Abigail at 190; player: Abigails at 119 and 139.
include setup/still_rear_units.kts
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 371
type enemyPlayerARuneSpeedInput 104
select dropdownEnemyPlayerB 1
type enemyPlayerBRuneSpeedInput 71
select dropdownPlayerA 1
select dropdownPlayerB 1
type playerBRuneSpeedInput 20
click StartButtonReference
frame 10
click HideAdvancedButton
type enemyPlayerSpeedDebuffDurationInput 4
type playerSpeedDebuffDurationInput 3
dump
# The Poseidon's skill empties every player bar and slows the player units; the slows last the
# player side's debuff duration, 3. The enemy side's fields keep their typed values.
click enemyPoseidonSkillReference
dump
