# Rune speeds of -114 cancel the roster's first monster (99 and the 15 % tower): every player
# combat speed is 0, the predictions divide by unit 1's speed and give no number, and the labels
# show 0.
type playerARuneSpeedInput -114
type playerBRuneSpeedInput -114
type playerCRuneSpeedInput -114
type playerDRuneSpeedInput -114
space
frame
dump
