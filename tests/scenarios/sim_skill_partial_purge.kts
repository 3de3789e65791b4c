# Arena mode. Enemy: a Chiwu at 219 and an Abigail at 190; player: an Abigail at 119, a unit at
# 20 and two still ones.
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 84
type enemyPlayerARuneSpeedInput 100
select dropdownEnemyPlayerB 1
type enemyPlayerBRuneSpeedInput 71
select dropdownPlayerA 1
type playerBRuneSpeedInput 20
click StartButtonReference
frame 10
dump
# The enemy Chiwu's skill takes 15 from every player bar, none going below 0.
click enemyChiwuSkillReference
dump
