/*
 * Maps an effect switch or side input to the control that stands for it, as a reference into the
 * given controls.
 */
#include "screen/effect_controls.h"

namespace kt {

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
    // The last enumerator breaks out to this return, so each path yields a reference; the pointer
    // must be set beforehand.
    return *controls.debuffToggle;
}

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

}  // namespace kt
