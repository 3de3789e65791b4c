# Loading is refused for a name never saved and during a run; the run goes on untouched.
load Nothing saved
select dropdownPlayerA 482
type playerARuneSpeedInput 120
save Team
click StartButtonReference
frame 5
load Team
paste KT1|/|/|/|/|/|/|/|/|L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA
dump
