# Player units A, B and C tied at 264 (rune 150 and the roster's first monster's 114), D one
# point slower: D gets no selector, and selecting B marks A and C as places to switch to.
type playerARuneSpeedInput 150
type playerBRuneSpeedInput 150
type playerCRuneSpeedInput 150
type playerDRuneSpeedInput 149
dump
toggle SwitchSlotSelectorPB on
dump
toggle SwitchSlotSelectorPB off
dump
