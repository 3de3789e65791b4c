#pragma once

#include "screen/screen_context.h"

namespace kt {

// The unit and side inputs: what the user types or picks for a unit or a side.

// Works the combat speeds out again from the inputs; the effect counts they count with become the
// ones shown, and while setting up the tied units' selectors are offered again.
void recalculateSpeeds(ScreenContext& ctx);
// The effect counts the speeds now count with become the ones shown.
void noteCountedEffects(ScreenContext& ctx);

}  // namespace kt
