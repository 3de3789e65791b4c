# Arena mode. Enemy: a Tiana at 211; player: an Abigail at 139. The others stand still.
include setup/still_all_but_leads.kts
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
