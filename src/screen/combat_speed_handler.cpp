#include "kelto_ticks.h"
#include "simulation/battle_effects.h"

namespace kt {

void KeltoTicks::calculateCombatSpeed() {
    updateCombatSpeeds(battle);
    showEffects();
    if (!running) {
        switchSelectionChanged(Side::Player, false);
        switchSelectionChanged(Side::Enemy, false);
    }
}

}  // namespace kt
