# Arena mode. Enemy: a Tiana at 211 and an Abigail at 119; player: an Abigail at 139.
include setup/arena_tiana_against_abigail.kts
click StartButtonReference
frame 10
dump
# The enemy Tiana's skill: every enemy unit gains 30, the Tiana from the 0 its turn left.
click enemyTianaSkillReference
dump
