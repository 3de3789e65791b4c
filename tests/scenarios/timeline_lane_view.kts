# Arena mode. Enemy: a Tiana at 211; player: an Abigail at 139. The others stand still: -114
# cancels the roster's first monster (99 and the 15 % tower).
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
click HideRTAAndActivateArenaButton
select dropdownEnemyPlayerA 482
type enemyPlayerARuneSpeedInput 100
select dropdownPlayerA 1
type playerARuneSpeedInput 20
click StartButtonReference
frame 10
click TimelineChip0
dump
# The lanes take the enemy team's place and the chips' details close; the look-ahead is the same.
toggle TimelineViewToggle on
dump
toggle TimelineViewToggle off
dump
# Restart ends the run the details spoke of.
click TimelineChip1
click RestartButtonReference
dump
