# Start closes every open search box with its result list; during the run nothing typed into a
# search box reaches a slot.
select dropdownPlayerD 482
type playerDRuneSpeedInput 80
click playerDSearchButton
keys playerDSearchBoxInput Ti
select dropdownPlayerD 482
click StartButtonReference
dump
keys playerDSearchBoxInput Abel
frame 5
dump
