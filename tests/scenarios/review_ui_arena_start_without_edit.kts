# Arena mode chosen right before Start takes effect at once: the start-up run and the first added
# tick both use arena ticks, and the run shows the mode in force.
type playerARuneSpeedInput 86
click HideRTAAndActivateArenaButton
click StartButtonReference
frame 40
dump
click AddTickButtonReference
dump
