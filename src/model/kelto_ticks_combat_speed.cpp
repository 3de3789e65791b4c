/*
 * Recomputes the speeds before the buff step, because computing overwrites them; manual slot
 * arranging is switched off only before the start.
 */
#include "kelto_ticks.h"
#include "model/combat_speed.h"

namespace kt {

void KeltoTicks::calculateCombatSpeed() {
    TickSize = computeCombatSpeeds(slots, sides, RTA);
    applySpeedBuffAndDebuffs();
    if (!start) {
        ArrangeSlotsManualyClicks(Side::Player, false);
        ArrangeSlotsManualyClicks(Side::Enemy, false);
    }
}

}  // namespace kt
