# Arena mode. Player: a Bernard at 217 and an Abigail at 119; enemy: an Abigail at 139.
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
click HideRTAAndActivateArenaButton
select dropdownPlayerA 52
type playerARuneSpeedInput 89
select dropdownPlayerB 1
select dropdownEnemyPlayerA 1
type enemyPlayerARuneSpeedInput 20
click StartButtonReference
frame 10
click HideAdvancedButton
type playerSpeedBuffDurationInput 5
dump
# The Bernard's skill: surge 34.5 for the player side and a buff for two turns; the fields keep
# the 100 and the 5 typed by hand. The Bernard's own buff is not counted down at the end of its turn.
click playerBernardSkillReference
dump
