#pragma once

#include <string>

#include "model/effect_switches.h"
#include "screen/screen_controls.h"
#include "simulation/battle_effects.h"

namespace kt {

// The control that shows one of a unit's effect switches.
Toggle& toggleOf(SlotControls& controls, EffectToggle toggle);

// Why a unit's effect toggle cannot act now, in the player's words: when the switch would take.
std::string unavailableHint(EffectToggle toggle, Side side);

// The field where a side's effect value or duration is typed.
TextInput& inputOf(SideControls& controls, SideInput input);

}  // namespace kt
