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

std::string unavailableHint(EffectToggle toggle, Side side) {
    const bool yours = side == Side::Player;
    const std::string units = yours ? "your units" : "enemy units";
    const std::string ownTurn = yours ? "one of your turns" : "an enemy's turn";
    const std::string otherTurn = yours ? "an enemy's turn" : "one of your turns";
    switch (toggle) {
        case EffectToggle::Surge:
            return "Not now: a surge goes on while a unit is ready to move";
        case EffectToggle::Purge:
            return "Not now: " + units + " can be purged during " + otherTurn +
                   " or while Tablo acts";
        case EffectToggle::Buff:
            return "Not now: " + units + " can be buffed during " + ownTurn;
        case EffectToggle::Debuff:
            break;
    }
    return "Not now: " + units + " can be slowed during " + otherTurn;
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
