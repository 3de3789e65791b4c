# Shared set-up, included by scenarios: the C and D units of both sides stand still. A rune
# speed of -114 cancels the roster's first monster (99 and the 15 % tower).
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
