# Effect toggles that cannot act now are greyed and refuse a tap; they become available as soon
# as they can act. Arena mode, a Kabilla at 200 and an Abigail at 119; the units not named here
# stand still (-114 cancels the roster's first monster, 99 and the 15 % tower).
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
# The Kabilla's turn: your units cannot be purged or slowed, the enemy's cannot be buffed; a
# tap on one of those is refused. Every unit can be surged.
toggle PurgeATBPlayerB on
toggle PlayerBSpeedDebuffToggle on
dump
# With no unit ready nothing can be surged.
click AddTickButtonReference
dump
# The Abigail's turn: your units can now be purged and slowed, and the enemy's buffed.
click AddTurnButtonReference
toggle PurgeATBPlayerB on
dump
