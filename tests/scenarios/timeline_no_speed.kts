# A fresh screen: every combat speed is 0, so Start would never reach a turn.
dump
# One unit at combat speed 1 in real-time-arena mode: a turn every 6,667 ticks, until the
# look-ahead's bound of 250,000 ticks.
type playerARuneSpeedInput 1
select TimelineLengthDropdown 46
dump
