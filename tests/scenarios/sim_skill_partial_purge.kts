# Arena mode. Enemy: a Chiwu at 219 and an Abigail at 190; player: an Abigail at 119, a unit at
# 20 (its rune speed -94 with the roster's first monster) and two still ones.
include setup/still_rear_units.kts
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 84
type enemyPlayerARuneSpeedInput 100
select dropdownEnemyPlayerB 1
type enemyPlayerBRuneSpeedInput 71
select dropdownPlayerA 1
type playerBRuneSpeedInput -94
click StartButtonReference
frame 10
dump
# The enemy Chiwu's skill takes 15 from every player bar, none going below 0.
click enemyChiwuSkillReference
dump
