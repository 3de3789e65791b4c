# Arena mode, a Kabilla at 200 against two Abigails at 119; the Kabilla acts first.
click HideRTAAndActivateArenaButton
select dropdownPlayerA 241
type playerARuneSpeedInput 62
select dropdownEnemyPlayerA 1
select dropdownEnemyPlayerB 1
click StartButtonReference
frame 10
click HideAdvancedButton
# A decimal value is read with a point; a comma is not a number and keeps the value.
type enemySurgeValueInput 30.5
type enemySurgeValueInput 30,7
type playerPurgeValueInput 90
# EPA: surged, then purged, in the same turn. EPB: the surge is switched off again, and the
# purge stops at 0.
toggle SurgeATBEnemyPlayerA on
toggle PurgeATBEnemyPlayerA on
toggle SurgeATBEnemyPlayerB on
toggle SurgeATBEnemyPlayerB off
toggle PurgeATBEnemyPlayerB on
dump
click AddTickButtonReference
dump
