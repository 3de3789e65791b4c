# Effect toggles that cannot act now are greyed and refuse a tap; they become available as soon
# as they can act. Arena mode, a Kabilla at 200 and an Abigail at 119; the units not named here
# stand still (-114 cancels the roster's first monster, 99 and the 15 % tower).
include setup/still_all_but_leads.kts
include setup/arena_kabilla_against_abigail.kts
# The Kabilla's turn: your units cannot be purged or slowed, the enemy's cannot be buffed; a
# tap on one of those is refused. Every unit can be surged.
toggle PurgeATBPlayerB on
toggle PlayerBSpeedDebuffToggle on
dump
# With no unit ready nothing can be surged.
click AddTickButtonReference
dump
# The Abigail's turn: your units can now be purged and slowed, and the enemy's buffed.
click AddTurnButtonReference
toggle PurgeATBPlayerB on
dump
