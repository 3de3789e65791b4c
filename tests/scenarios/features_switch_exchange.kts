# Abigail (base 103) at 40 with a swift set and Cahule (base 93) at 52 without are both at 159.
# Exchanging them swaps monster, rune speed and swift set.
select dropdownPlayerA 1
type playerARuneSpeedInput 40
toggle playerASwiftSetCheck on
select dropdownPlayerC 64
type playerCRuneSpeedInput 52
dump
toggle SwitchSlotSelectorPA on
dump
click SwitchSlotTargetPC
dump
