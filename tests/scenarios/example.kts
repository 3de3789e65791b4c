# The example line-up: Tiana with 120 rune speed and a swift set, run to the first turn.
select dropdownPlayerA 482
type playerARuneSpeedInput 120
toggle playerASwiftSetCheck on
click StartButtonReference
frame 40
dump
