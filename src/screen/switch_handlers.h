#pragma once

#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// Manual slot switching while setting up: tied units are offered a selector; a picked unit shows
// the targets it may swap with, and a target takes the picked unit's inputs.

// While setting up, a new calculation ends any slot-switch selection and offers the selectors of
// the units that are tied again.
void offerSwitches(ScreenContext& ctx);
// A switch selector of the side turned (ArrangePlayerSlotsManualyClicks and the enemy's): on, it
// picks its unit; off, it ends the selection.
void selectForSwitch(ScreenContext& ctx, Side side, bool check);
// A "Swap here" target (ArrangePlayerASlotManualInjectTarget ...): it takes the picked unit's
// inputs, and the picked slot takes the target's.
void swapIntoTarget(ScreenContext& ctx, SlotId target);
// The picked slot takes the inputs the target held (PlayerSwitchInjectBack, EnemySwitchInjectBack).
void swapBackIntoPicked(ScreenContext& ctx, Side side);

void bindSwitchControls(ScreenContext& ctx);

}  // namespace kt
