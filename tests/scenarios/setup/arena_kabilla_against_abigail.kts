# Shared set-up, included by scenarios: arena mode (chosen before the edits, which take the tick
# size), a Kabilla at 200 (14 a tick) leading the player's team and an Abigail at 119 the
# enemy's, started and run for 10 frames, with the advanced fields shown.
click HideRTAAndActivateArenaButton
select dropdownPlayerA 241
type playerARuneSpeedInput 62
select dropdownEnemyPlayerA 1
click StartButtonReference
frame 10
click HideAdvancedButton
