# Arena mode (chosen before the edits, which take the tick size), a Kabilla at 200 (14 a tick)
# and an Abigail at 119.
click HideRTAAndActivateArenaButton
select dropdownPlayerA 241
type playerARuneSpeedInput 62
select dropdownEnemyPlayerA 1
click StartButtonReference
frame 10
click HideAdvancedButton
# The Kabilla surges itself by 86 in its own turn: 0 + 86 + 14 is exactly 100, so it acts again.
type playerSurgeValueInput 86
toggle SurgeATBPlayerA on
dump
click AddTickButtonReference
dump
# Its next turn ends at its own tick.
click AddTickButtonReference
dump
