# A saved line-up comes back on a fresh screen, entered control by control so that every
# handler runs; saving over a name in a script asks nothing.
select dropdownPlayerA 482
type playerARuneSpeedInput 120
toggle playerASwiftSetCheck on
toggle playerLeaderSkillToggle on
select playerLeaderSkillMultiplier 4
select dropdownEnemyPlayerB 84
select enemyPlayerTowerMultiplier 1
select enemyPlayerTowerMultiplier 0
click HideRTAAndActivateArenaButton
save Arena team
dump
select dropdownPlayerA 503
type playerARuneSpeedInput 90
click HideArenaAndActivateRTAButton
save Other
save Other
load Arena team
dump
