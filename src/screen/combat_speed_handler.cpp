#include "kelto_ticks.h"
#include "simulation/battle_effects.h"

namespace kt {

void KeltoTicks::calculateCombatSpeed() {
    const HandlerScope scope(*this);
    updateCombatSpeeds(battle);
    noteCountedEffects();
    offerSwitches();
}

void KeltoTicks::noteCountedEffects() {
    for (SlotId id : kAllSlots) {
        screen.countedEffects[index(id)] = {slot(id).speedBuffCount, slot(id).speedDebuffCount};
    }
}

}  // namespace kt
