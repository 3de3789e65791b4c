#pragma once

#include "model/slot_id.h"
#include "screen/screen_context.h"

namespace kt {

// The unit and side inputs: what the user types or picks for a unit or a side is read into the
// battle, the speeds are worked out again and the side is ranked again.

// A unit's monster selector (HandleInputDataPlayerA ...).
void readMonster(ScreenContext& ctx, SlotId slot);
// A unit's rune speed field (playerARuneSpeedInputFunction ...): an empty field counts as 0; a
// text that is not a whole number changes nothing.
void readRuneSpeed(ScreenContext& ctx, SlotId slot);
// A unit's swift set check (SwiftCheckPA ...).
void readSwiftSet(ScreenContext& ctx, SlotId slot, bool on);
// A side's leader skill toggle (PlayeSpeedLeadCheck, EnemyPlayeSpeedLeadCheck): on, it offers the
// leader's selector and counts its value.
void switchLeaderSkill(ScreenContext& ctx, Side side, bool on);
// A side's leader skill selector (PlayerLeaderSkillInputToggle ...).
void readLeaderSkill(ScreenContext& ctx, Side side);
// A side's tower selector (PlayerTowerSpeedInputToggle ...).
void readTower(ScreenContext& ctx, Side side);

// The common end of the unit and side inputs: the speeds again, then the side ranked again.
void recalculateAfterInput(ScreenContext& ctx, Side side);
// Works the combat speeds out again from the inputs; the effect counts they count with become the
// ones shown, and while setting up the tied units' selectors are offered again.
void recalculateSpeeds(ScreenContext& ctx);
// The effect counts the speeds now count with become the ones shown.
void noteCountedEffects(ScreenContext& ctx);

void bindInputControls(ScreenContext& ctx);

}  // namespace kt
