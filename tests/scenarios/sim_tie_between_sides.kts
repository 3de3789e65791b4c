# Two Kabillas, one a side, with equal speeds: their bars are equal at every tick.
# Their speed with the 15 % tower bonus: 120 + 18 = 138. A third unit moves at 50 (99 - 64 + 14.85).
# The units not named here stand still: -114 cancels the roster's first monster (99 and
# the 15 % tower).
type playerARuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
select dropdownPlayerB 241
select dropdownEnemyPlayerA 241
type playerCRuneSpeedInput -64
click StartButtonReference
frame 60
dump
# The player unit acts first; add one turn completes its turn and stops at once, the enemy
# unit being still ready.
click AddTurnButtonReference
dump
click AddTurnButtonReference
dump
