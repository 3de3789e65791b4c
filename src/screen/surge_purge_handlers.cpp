#include "kelto_ticks.h"
#include "screen/effect_controls.h"
#include "simulation/battle_effects.h"

namespace kt {

// While any unit is ready, any unit of either side can be surged.
void KeltoTicks::ATBSurge(SlotId id, bool check) {
    const HandlerScope scope(*this);
    switchEffectOrUntick(id, EffectToggle::Surge, check);
}

// A side purges the other side's units during the turn of one of its own; while a Tablo acts,
// any unit can be purged.
void KeltoTicks::ATBPurge(SlotId id, bool check) {
    const HandlerScope scope(*this);
    switchEffectOrUntick(id, EffectToggle::Purge, check);
}

void KeltoTicks::ATBSurgeInputFunction(Side s) {
    const HandlerScope scope(*this);
    readSideField(s, SideInput::SurgeValue);
}

void KeltoTicks::ATBPurgeInputFunction(Side s) {
    const HandlerScope scope(*this);
    readSideField(s, SideInput::PurgeValue);
}

void KeltoTicks::switchEffectOrUntick(SlotId id, EffectToggle toggle, bool check) {
    switchEffect(battle, id, toggle, check);
}

void KeltoTicks::readSideField(Side s, SideInput input) {
    readSideInput(battle, s, input, inputOf(controls_.side(s), input).text());
}

}  // namespace kt
