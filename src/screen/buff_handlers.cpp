#include "kelto_ticks.h"
#include "model/effect_switches.h"
#include "simulation/battle_effects.h"
#include "simulation/effect_rules.h"

namespace kt {

// A side buffs its own units during the turn of one of them. Switched off by the user, the
// buff ends; a tick switches it off and keeps the count.
void KeltoTicks::SpeedBuff(SlotId id, bool check) {
    const HandlerScope scope(*this);
    switchEffectOrUntick(id, EffectToggle::Buff, check);
}

// A side debuffs the other side's units during the turn of one of its own.
void KeltoTicks::SpeedDebuff(SlotId id, bool check) {
    const HandlerScope scope(*this);
    switchEffectOrUntick(id, EffectToggle::Debuff, check);
}

void KeltoTicks::SpeedBuffInput(Side s) {
    const HandlerScope scope(*this);
    readSideField(s, SideInput::BuffDuration);
}

void KeltoTicks::SpeedDebuffInput(Side s) {
    const HandlerScope scope(*this);
    readSideField(s, SideInput::DebuffDuration);
}

}  // namespace kt
