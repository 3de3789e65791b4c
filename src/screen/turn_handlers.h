#pragma once

#include "screen/screen_context.h"

namespace kt {

// The tick and turn buttons of a run.

// Add tick (ManualTicks): every bar moves by one tick.
void addTick(ScreenContext& ctx);
// Add turn (ManualTurns): ticks until a unit acts, and plays its turn.
void addTurn(ScreenContext& ctx);
// The acting unit's turn as the turn-order strip shows it (PlayAsShown): its skill where the
// strip plans one (a skilled unit while the strip's Skills switch is on), a plain turn otherwise.
void playAsShown(ScreenContext& ctx);

// What a tick or turn leaves to the screen: the effect counts, the selectors while setting up,
// and the acting unit's skill.
void showAfterTicks(ScreenContext& ctx);

void bindTurnControls(ScreenContext& ctx);

}  // namespace kt
