#include "kelto_ticks.h"
#include "simulation/battle_effects.h"

namespace kt {

// While any unit is ready, any unit of either side can be surged.
void KeltoTicks::ATBSurge(SlotId id, bool check) {
    if (!switchEffect(battle, id, EffectToggle::Surge, check)) {
        controls_.slot(id).surgeToggle->setOn(false);
    }
}

// A side purges the other side's units during the turn of one of its own; while a Tablo acts,
// any unit can be purged.
void KeltoTicks::ATBPurge(SlotId id, bool check) {
    if (!switchEffect(battle, id, EffectToggle::Purge, check)) {
        controls_.slot(id).purgeToggle->setOn(false);
    }
}

void KeltoTicks::ATBSurgeInputFunction(Side s) {
    readSideInput(battle, s, SideInput::SurgeValue, controls_.side(s).surgeValueInput->text());
}

void KeltoTicks::ATBPurgeInputFunction(Side s) {
    readSideInput(battle, s, SideInput::PurgeValue, controls_.side(s).purgeValueInput->text());
}

void KeltoTicks::surge() {
    applySurges(battle);
    showEffects();
}

void KeltoTicks::purge() {
    applyPurges(battle);
    showEffects();
}

}  // namespace kt
