#pragma once

#include "screen/screen_context.h"

namespace kt {

// The tune-range lines and the switch of the opponent they are marked against.

// The opponent switch (TuneOpponentToggle): on, the lines mark the ranges against the formula's
// opponent; off, against the enemy.
void chooseTuneOpponent(ScreenContext& ctx, bool formula);

// Finds the ranges again when an input they depend on changed since they were last found; true
// when it did.
bool findTuneRanges(ScreenContext& ctx);

void bindTuneControls(ScreenContext& ctx);

}  // namespace kt
