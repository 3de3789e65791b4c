# Arena mode. Enemy: an Abigail at 119, a Tablo at 222 in slot B, an Abigail at 139;
# player: an Abigail at 190.
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 1
select dropdownEnemyPlayerB 461
type enemyPlayerBRuneSpeedInput 104
select dropdownEnemyPlayerC 1
type enemyPlayerCRuneSpeedInput 20
select dropdownPlayerA 1
type playerARuneSpeedInput 71
click StartButtonReference
frame 10
click HideAdvancedButton
type playerSpeedBuffDurationInput 3
dump
# The enemy Tablo's buffs last one turn; both sides' fields keep their values (the player's 3).
click enemyTabloSkillReference
dump
