# Arena mode chosen right before Start: the start-up run still uses the real-time-arena tick
# size of the last calculation; the first added tick recalculates and moves on in arena ticks.
type playerARuneSpeedInput 200
click HideRTAAndActivateArenaButton
click StartButtonReference
frame 40
dump
click AddTickButtonReference
dump
