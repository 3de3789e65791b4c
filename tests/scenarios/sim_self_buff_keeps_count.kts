# Arena mode, a Kabilla at 200 and an Abigail at 119; the Kabilla acts first.
include setup/still_all_but_leads.kts
include setup/arena_kabilla_against_abigail.kts
# The Kabilla buffs itself during its own turn.
toggle PlayerASpeedBuffToggle on
dump
click AddTickButtonReference
dump
# The Abigail's turn, then the Kabilla's next one, which counts the buff down.
click AddTurnButtonReference
click AddTurnButtonReference
dump
click AddTurnButtonReference
dump
