# The three rune-speed labels follow player-side edits and ignore enemy-side ones.
# Tiana at 250 ahead of three units without skills: each needs combat speed 184.
select dropdownPlayerA 482
type playerARuneSpeedInput 139
select dropdownPlayerB 194
type playerBRuneSpeedInput 60
select dropdownPlayerC 203
type playerCRuneSpeedInput 40
select dropdownPlayerD 240
type playerDRuneSpeedInput 20
dump
# Enemy edits: nothing of the predictions moves and nothing is logged.
select dropdownEnemyPlayerA 482
type enemyPlayerARuneSpeedInput 300
toggle enemyPlayerBSwiftSetCheck on
select dropdownEnemyPlayerC 84
dump
# Slot B's unit, ranked second, now wears a swift set.
toggle playerBSwiftSetCheck on
dump
# Slot C's unit overtakes slot B's: each keeps its own swift set.
type playerCRuneSpeedInput 70
dump
# The space key reruns the whole ranking and prediction.
space
frame
dump
