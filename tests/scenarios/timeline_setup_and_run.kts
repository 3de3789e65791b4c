# Arena mode. Enemy: a Tiana at 211 and an Abigail at 119; player: an Abigail at 139.
include setup/arena_tiana_against_abigail.kts
select TimelineLengthDropdown 0
dump
# After Start the same turns come, counted from the turn the run is at.
click StartButtonReference
frame 10
dump
click TimelineChip0
dump
toggle TimelinePlaySkillsToggle off
dump
