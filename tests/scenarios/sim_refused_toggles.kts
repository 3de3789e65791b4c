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
# During a player turn: debuffing the enemy is accepted; debuffing an ally, buffing an enemy
# and purging an ally are refused.
toggle EnemyPlayerASpeedDebuffToggle on
toggle PlayerBSpeedDebuffToggle on
toggle EnemyPlayerASpeedBuffToggle on
toggle PurgeATBPlayerB on
dump
click AddTickButtonReference
# No unit is ready: a surge is refused.
toggle SurgeATBPlayerA on
dump
# Up to the Abigail's turn, where its own debuff toggle is refused and so clears its count.
click AddTurnButtonReference
toggle EnemyPlayerASpeedDebuffToggle on
dump
click AddTickButtonReference
dump
