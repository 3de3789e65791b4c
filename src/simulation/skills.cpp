#include <string>

#include "kelto_ticks.h"
#include "simulation/skill_plays.h"

namespace kt {

namespace {

TextInput& inputOf(SideControls& controls, SideInput input) {
    switch (input) {
        case SideInput::SurgeValue:
            return *controls.surgeValueInput;
        case SideInput::PurgeValue:
            return *controls.purgeValueInput;
        case SideInput::BuffDuration:
            return *controls.buffDurationInput;
        case SideInput::DebuffDuration:
            break;
    }
    return *controls.debuffDurationInput;
}

Toggle& toggleOf(SlotControls& controls, EffectToggle toggle) {
    switch (toggle) {
        case EffectToggle::Surge:
            return *controls.surgeToggle;
        case EffectToggle::Purge:
            return *controls.purgeToggle;
        case EffectToggle::Buff:
            return *controls.buffToggle;
        case EffectToggle::Debuff:
            break;
    }
    return *controls.debuffToggle;
}

}  // namespace

// The skill plays through the same inputs and toggles as the user, whose handlers update the
// side values and make the effects pending; the first tick of add one turn completes the
// monster's turn and applies them.
void KeltoTicks::Skill(Side own, SkillMonster monster) {
    CheckWhosTurnItIS();
    if (!side(own).turn || ThisTurnsUnitReferenceValue != skillRow(monster).index) {
        return;
    }
    const SkillPlay& play = skillPlay(monster);
    for (const InputWrite& write : play.writes) {
        for (Side s : sidesFor(write.sides, own)) {
            inputOf(controls_.side(s), write.input).setText(std::string(write.text));
        }
    }
    for (const ToggleSweep& sweep : play.sweeps) {
        for (SlotId id : sweepSlots(sweep, own, slots)) {
            toggleOf(controls_.slot(id), sweep.toggle).setOn(true);
        }
    }
    ManualTurns();
}

}  // namespace kt
