# Arena mode, a Kabilla at 200 and an Abigail at 119; the Kabilla acts first.
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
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
