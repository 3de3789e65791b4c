# Arena mode, a Kabilla at 200 and an Abigail at 119; the Kabilla acts first.
click HideRTAAndActivateArenaButton
select dropdownPlayerA 241
type playerARuneSpeedInput 62
select dropdownEnemyPlayerA 1
click StartButtonReference
frame 10
click HideAdvancedButton
# The Kabilla buffs itself during its own turn.
toggle PlayerASpeedBuffToggle on
dump
click AddTickButtonReference
dump
# The Abigail's turn, then the Kabilla's next one, which counts the buff down.
click AddTurnButtonReference
click AddTurnButtonReference
dump
click AddTurnButtonReference
dump
