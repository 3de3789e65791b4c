# Tune ranges beside RUNE NEEDED: found by playing the opening against the entered enemy and
# against an enemy as fast as unit 1, and following edits on either side.
# Towers at 0 %: Tiana 96 + 150 = 246 boosts the team by 30 when it moves.
select playerTowerMultiplier 1
select playerTowerMultiplier 0
select enemyPlayerTowerMultiplier 1
select enemyPlayerTowerMultiplier 0
select dropdownPlayerA 482
type playerARuneSpeedInput 150
select dropdownPlayerB 1
select dropdownPlayerB 0
type playerBRuneSpeedInput 83
select dropdownPlayerC 1
type playerCRuneSpeedInput 79
select dropdownPlayerD 2
type playerDRuneSpeedInput 78
select dropdownEnemyPlayerA 1
select dropdownEnemyPlayerA 0
type enemyPlayerARuneSpeedInput 60
dump
# The marks follow the formula's enemy.
toggle TuneOpponentToggle on
dump
# An enemy faster than Tiana: no opening against this enemy, whatever the others' speeds.
toggle TuneOpponentToggle off
select dropdownEnemyPlayerA 138
type enemyPlayerARuneSpeedInput 140
dump
# Unit 4 typed too slow for the formula's enemy: one short of its range.
type enemyPlayerARuneSpeedInput 60
type playerDRuneSpeedInput 77
toggle TuneOpponentToggle on
dump
