# Arena mode. Enemy: a Tiana at 211 and an Abigail at 119; player: an Abigail at 139.
include setup/arena_tiana_against_abigail.kts
click StartButtonReference
frame 10
# The enemy Tiana acts; the user marks a cut of 50 on the player Abigail and a slow on her.
click HideAdvancedButton
type enemyPurgeValueInput 50
toggle PurgeATBPlayerA on
toggle PlayerASpeedDebuffToggle on
dump
