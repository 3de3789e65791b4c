#include <string>

#include "kelto_ticks.h"
#include "model/effect_switches.h"
#include "screen/effect_controls.h"
#include "simulation/battle_effects.h"
#include "simulation/effect_rules.h"

namespace kt {

// A side buffs its own units during the turn of one of them. Switched off by the user, the
// buff ends; a tick switches it off and keeps the count.
void KeltoTicks::SpeedBuff(SlotId id, bool check) {
    switchEffectOrUntick(id, EffectToggle::Buff, check);
}

// A side debuffs the other side's units during the turn of one of its own.
void KeltoTicks::SpeedDebuff(SlotId id, bool check) {
    switchEffectOrUntick(id, EffectToggle::Debuff, check);
}

void KeltoTicks::SpeedBuffInput(Side s) {
    readSideField(s, SideInput::BuffDuration);
}

void KeltoTicks::SpeedDebuffInput(Side s) {
    readSideField(s, SideInput::DebuffDuration);
}

// The marks, counts, effect toggles and speed labels of every unit, as the battle holds them.
// Every change of a speed ends here, so the labels never lag behind the model. A toggle set here
// finds its switch already in that state, so its handler changes nothing.
void KeltoTicks::showEffects() {
    for (SlotId id : kAllSlots) {
        const UnitSlot& unit = slot(id);
        SlotControls& c = controls_.slot(id);
        const SpeedUnderEffects effect =
            speedUnderEffects(unit.combatSpeedOriginal, unit.speedBuffCount, unit.speedDebuffCount);
        c.buffMark->setShown(effect.buffMark);
        c.debuffMark->setShown(effect.debuffMark);
        c.buffText->setText(std::to_string(unit.speedBuffCount));
        c.debuffText->setText(std::to_string(unit.speedDebuffCount));
        for (EffectToggle toggle : kAllEffectToggles) {
            toggleOf(c, toggle).setOn(unit.switches[toggle]);
        }
    }
    showCountedSpeeds();
}

}  // namespace kt
