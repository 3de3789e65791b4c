# A and B at 150, C and D at 140. Retyping a rune speed while A is selected drops the selection.
type playerARuneSpeedInput 150
type playerBRuneSpeedInput 150
type playerCRuneSpeedInput 140
type playerDRuneSpeedInput 140
dump
toggle SwitchSlotSelectorPA on
dump
type playerCRuneSpeedInput 141
dump
