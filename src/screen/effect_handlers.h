#pragma once

#include "model/effect_switches.h"
#include "model/slot_id.h"
#include "screen/screen_context.h"
#include "simulation/battle_effects.h"

namespace kt {

// The effect toggles of each unit and the effect fields of each side.

// A unit's effect toggle (ATBSurgePA, ATBPurgePA, SpeedBuffPA, SpeedDebuffPA ...), switched as the
// rules allow: while any unit is ready, any unit of either side can be surged; a side purges and
// debuffs the other side's units, and buffs its own, during the turn of one of its own (while a
// Tablo acts, any unit can be purged). Switched off by the user, a buff ends; a tick switches it
// off and keeps the count. A refused switch shows as off again.
void switchUnitEffect(ScreenContext& ctx, SlotId slot, EffectToggle toggle, bool on);
// A side's effect field (playerATBSurgeInputFunction, playerSpeedBuffInput ...): the value or
// duration typed there goes into the battle.
void readEffectField(ScreenContext& ctx, Side side, SideInput input);

void bindEffectControls(ScreenContext& ctx);

}  // namespace kt
