# While a row's field is being edited the rows keep their places; the numbers follow every key.
# Rank places stand at y 44, 134, 224 and 314. Slot B's Kabilla is unit 1, slot D's Bernard
# unit 4.
select dropdownPlayerA 482
type playerARuneSpeedInput 100
select dropdownPlayerB 241
type playerBRuneSpeedInput 80
select dropdownPlayerC 503
type playerCRuneSpeedInput 60
select dropdownPlayerD 52
type playerDRuneSpeedInput 0
dump
# Typed into with the keyboard: slot D ranks first at "120", its row stays at the bottom.
focus playerDRuneSpeedInput
type playerDRuneSpeedInput
keys playerDRuneSpeedInput 120
dump
# The rows follow 1.5 s after the last key, while the field still has the keyboard.
wait 1
dump
wait 0.5
dump
# Edited again, down to a slow unit 4: held until the editing ends.
type playerDRuneSpeedInput 1
dump
blur playerDRuneSpeedInput
dump
# Typed without the keyboard, as a paste from outside: the rows follow at once.
type playerDRuneSpeedInput 120
dump
# A search box moves with its row only once the editing ends: "Kab" makes slot A a Kabilla,
# faster than slot B's unit.
click playerASearchButton
keys playerASearchBoxInput Kab
dump
blur playerASearchBoxInput
dump
