# Arena mode. Enemy: a Tiana at 211 and an Abigail at 119; player: an Abigail at 139.
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 482
type enemyPlayerARuneSpeedInput 100
select dropdownEnemyPlayerB 1
select dropdownPlayerA 1
type playerARuneSpeedInput 20
click StartButtonReference
frame 10
dump
# The enemy Tiana's skill: every enemy unit gains 30, the Tiana from the 0 its turn left.
click enemyTianaSkillReference
dump
