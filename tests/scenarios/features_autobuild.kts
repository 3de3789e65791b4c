# The enemy auto-build: one point slower, then the same build again, then an equal build with
# an emptied player field, then a rune speed text that is not a whole number.
select dropdownPlayerA 1
type playerARuneSpeedInput 100
toggle playerASwiftSetCheck on
select dropdownPlayerB 64
type playerBRuneSpeedInput 0
select dropdownPlayerC 516
click EnemyAutoBuildButton
dump
click EnemyAutoBuildButton
dump
type playerCRuneSpeedInput 30
type playerARuneSpeedInput
click EnemyAutoBuildType2Button
dump
type playerBRuneSpeedInput 5x
type playerCRuneSpeedInput 31
select dropdownPlayerD 1
click EnemyAutoBuildButton
dump
