# Against the formula's enemy the tune line says why its range starts elsewhere than RUNE NEEDED:
# unit 1 Chiwu's cut lets unit 3 (Ganymede) and unit 4 (Tablo) go slower than the formula asks,
# and unit 2 (Lushen) needs more to stay ahead of Ganymede. The line against the entered enemy
# says nothing of it.
paste KT1|Chiwu/110/s|Ganymede/80|Tablo/60/s|Lushen/100|Bastet/100/s|Poseidon/95|Triton/85/s|Abigail/70|L24|T15|B2|D2|S100|P100|L15|T12|B2|D2|S100|P100|RTA
dump
toggle TuneOpponentToggle on
dump
# Typed as the formula asks, unit 3 moves in time all the same.
type playerBRuneSpeedInput 65
dump
