# Arena mode. Player: Abigails at 119 and 139, a Tablo at 222 in slot C, an Abigail at 190;
# enemy: an Abigail at 119.
click HideRTAAndActivateArenaButton
select dropdownPlayerA 1
select dropdownPlayerB 1
type playerBRuneSpeedInput 20
select dropdownPlayerC 461
type playerCRuneSpeedInput 104
select dropdownPlayerD 1
type playerDRuneSpeedInput 71
select dropdownEnemyPlayerA 1
click StartButtonReference
frame 10
click HideAdvancedButton
type playerSpeedBuffDurationInput 3
dump
# The Tablo's skill: every bar of both sides to 0, a buff of one turn for the other three player
# units, none for the Tablo.
click playerTabloSkillReference
dump
