# Copy gives the next dump the set-up as one line; pasting a line loads it on a fresh screen
# (names matched without regard to case), and a bad line is refused and changes nothing.
select dropdownPlayerA 482
type playerARuneSpeedInput 120
toggle playerASwiftSetCheck on
copy
dump
paste KT1|chiwu/101|/|/|/|Verdehile/88/s|/|/|/|L19|T3|B2|D2|S100|P100|L0|T15|B1|D2|S30|P100|Arena
dump
paste KT1|Chiwu/101|/|/|/|Verdehile/88/s|/|/|/|L19|T3|B2|D2|S100|P100|L0|T16|B1|D2|S30|P100|Arena
dump
