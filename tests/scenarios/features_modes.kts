# Arena mode takes effect at once; the advanced settings open and close during
# a run without switching any effect off.
click HideRTAAndActivateArenaButton
dump
type playerARuneSpeedInput 100
dump
click StartButtonReference
frame 40
click HideAdvancedButton
dump
toggle PlayerASpeedBuffToggle on
click HideSimpleButton
dump
click RestartButtonReference
click HideArenaAndActivateRTAButton
dump
