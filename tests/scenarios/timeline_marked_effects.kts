# Arena mode. Enemy: a Tiana at 211 and an Abigail at 119; player: an Abigail at 139.
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 482
type enemyPlayerARuneSpeedInput 100
select dropdownEnemyPlayerB 1
select dropdownPlayerA 1
type playerARuneSpeedInput 20
click StartButtonReference
frame 10
# The enemy Tiana acts; the user marks a cut of 50 on the player Abigail and a slow on her.
click HideAdvancedButton
type enemyPurgeValueInput 50
toggle PurgeATBPlayerA on
toggle PlayerASpeedDebuffToggle on
dump
