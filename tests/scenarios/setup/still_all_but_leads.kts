# Shared set-up, included by scenarios: every unit but the two A units stands still. A rune
# speed of -114 cancels the roster's first monster (99 and the 15 % tower).
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
type enemyPlayerBRuneSpeedInput -114
type enemyPlayerCRuneSpeedInput -114
type enemyPlayerDRuneSpeedInput -114
