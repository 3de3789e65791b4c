/*
 * Updates the battle's speeds before showing them, then calls the slot arranging of both sides
 * only while start is false.
 */
#include "kelto_ticks.h"
#include "simulation/battle_effects.h"

namespace kt {

void KeltoTicks::calculateCombatSpeed() {
    updateCombatSpeeds(battle);
    showEffects();
    if (!start) {
        ArrangeSlotsManualyClicks(Side::Player, false);
        ArrangeSlotsManualyClicks(Side::Enemy, false);
    }
}

}  // namespace kt
