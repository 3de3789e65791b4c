# Arena mode (chosen before the edits, which take the tick size), a Kabilla at 200 (14 a tick)
# and an Abigail at 119.
include setup/arena_kabilla_against_abigail.kts
# The Kabilla surges itself by 86 in its own turn: 0 + 86 + 14 is exactly 100, so it acts again.
type playerSurgeValueInput 86
toggle SurgeATBPlayerA on
dump
click AddTickButtonReference
dump
# Its next turn ends at its own tick.
click AddTickButtonReference
dump
