# Two enemy Abigails at 159, one with a swift set and one without: the exchange only moves the
# swift set, since monster and rune speed are the same.
select dropdownEnemyPlayerA 1
type enemyPlayerARuneSpeedInput 40
toggle enemyPlayerASwiftSetCheck on
select dropdownEnemyPlayerC 1
type enemyPlayerCRuneSpeedInput 40
toggle SwitchSlotSelectorEPC on
dump
click SwitchSlotTargetEPA
dump
