# The scan panel: the bars seen at unit 1's first turn give the enemy's speeds, and Use types one.
# Arena mode, towers at 0 %: Akroma 116 + 184 = 300 moves after 5 ticks of 21.
select playerTowerMultiplier 1
select playerTowerMultiplier 0
select enemyPlayerTowerMultiplier 1
select enemyPlayerTowerMultiplier 0
click HideRTAAndActivateArenaButton
select dropdownPlayerA 9
type playerARuneSpeedInput 184
select dropdownEnemyPlayerB 1
type enemyPlayerBRuneSpeedInput 10
click EnemyScanButton
# Abigail (103) seen at 50 %: 5 ticks of 0.07 x 143-145; slot C moved before unit 1.
type enemyPlayerBScanSeenInput 50
toggle enemyPlayerCScanMovedFirstToggle on
dump
# Use with Swift types the highest fitting rune speed and ticks Swift.
click enemyPlayerBScanUseSwiftButton
dump
# What was seen belongs to the set-up: a run hides the panel's button, a restart keeps it all.
click SpeedScanCloseButton
click StartButtonReference
frame 10
dump
click RestartButtonReference
click EnemyScanButton
# A text that is not a percentage keeps the sighting; an empty field drops it.
type enemyPlayerBScanSeenInput 100
dump
type enemyPlayerBScanSeenInput
toggle enemyPlayerCScanMovedFirstToggle off
dump
# What was seen is saved with the line-up and loaded with it; a new set-up without it clears it.
type enemyPlayerBScanSeenInput 50
toggle enemyPlayerCScanMovedFirstToggle on
save seen
paste KT1|/|/|/|/|/|/|/|/|L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA
dump
load seen
copy
dump
# The help page on reading the enemy's speed, listed last in the info menu.
click InfoPageMainFunctionButton
click InfoPageSpeedScanButton
dump
