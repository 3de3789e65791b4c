# Two Kabillas, one a side, with equal speeds: their bars are equal at every tick.
# Their speed with the 15 % tower bonus: 120 + 18 = 138.
select dropdownPlayerB 241
select dropdownEnemyPlayerA 241
type playerCRuneSpeedInput 50
click StartButtonReference
frame 60
dump
# The player unit acts first; add one turn completes its turn and stops at once, the enemy
# unit being still ready.
click AddTurnButtonReference
dump
click AddTurnButtonReference
dump
