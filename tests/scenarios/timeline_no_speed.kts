# Every combat speed at 0 (-114 cancels the roster's first monster, 99 and the 15 % tower), so
# Start would never reach a turn.
type playerARuneSpeedInput -114
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerARuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
dump
# One unit at combat speed 1 in real-time-arena mode: a turn every 6,667 ticks, until the
# look-ahead's bound of 250,000 ticks.
type playerARuneSpeedInput -113
select TimelineLengthDropdown 46
dump
