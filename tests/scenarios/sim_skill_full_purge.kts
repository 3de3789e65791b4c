# Arena mode. Player: a Ganymede at 219 and an Abigail at 190; enemy: Abigails at 119 and 139.
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
click HideRTAAndActivateArenaButton
select dropdownPlayerA 158
type playerARuneSpeedInput 90
select dropdownPlayerB 1
type playerBRuneSpeedInput 71
select dropdownEnemyPlayerA 1
select dropdownEnemyPlayerC 1
type enemyPlayerCRuneSpeedInput 20
click StartButtonReference
frame 10
dump
# The Ganymede's skill empties every enemy bar.
click playerGanymedeSkillReference
click HideAdvancedButton
# A purge by hand later uses the purge value typed, which the skill left as it was.
toggle PurgeATBEnemyPlayerC on
dump
click AddTickButtonReference
dump
