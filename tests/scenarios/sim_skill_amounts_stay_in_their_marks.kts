# A player Chiwu, Ganymede and Tablo play their skills, the Tablo last. Each skill's
# amounts go to the effects it marks; the side fields keep what the player typed (durations 2,
# surge and purge 100), through Restart, the copied line and a saved line-up.
paste KT1|Chiwu/110/s|Ganymede/80|Tablo/60/s|Lushen/100|Bastet/100/s|Poseidon/95|Triton/85/s|Abigail/70|L24|T15|B2|D2|S100|P100|L15|T12|B2|D2|S100|P100|RTA
click StartButtonReference
frame 40
click playerChiwuSkillReference
click AddTurnButtonReference
click playerGanymedeSkillReference
click playerTabloSkillReference
click HideAdvancedButton
dump
# A buff by hand after the Tablo's one-turn buffs lasts the player's 2 turns.
toggle PlayerDSpeedBuffToggle on
copy
save Skills played
dump
click RestartButtonReference
dump
# The line-up saved during the run holds the player's values, not the skills' amounts.
paste KT1|Chiwu/110/s|Ganymede/80|Tablo/60/s|Lushen/100|Bastet/100/s|Poseidon/95|Triton/85/s|Abigail/70|L24|T15|B7|D2|S100|P7|L15|T12|B2|D2|S100|P7|RTA
dump
load Skills played
dump
