#pragma once

#include <string_view>

#include "model/battle.h"
#include "model/effect_switches.h"

namespace kt {

// The effect rules over a Battle. Each makes exactly the member changes that the screen's
// toggle and input handlers make; the screen only shows the result.

// The side inputs that take a text: surge and purge values, buff and debuff durations.
enum class SideInput { SurgeValue, PurgeValue, BuffDuration, DebuffDuration };

// Reads a side input's text into its value: decimals for surge and purge values, whole
// numbers for durations; empty or unreadable text keeps the old value.
void readSideInput(Battle& battle, Side side, SideInput input, std::string_view text);

// Combat speeds for every slot (tick size, leader and tower bonuses, swift sets), then each
// unit's speed under its buff and debuff counts.
void updateCombatSpeeds(Battle& battle);

// Only the second part: each unit's combat speed under its buff and debuff counts.
void applySpeedEffects(Battle& battle);

// Asks a unit's effect switch to turn on or off. A switch already in that state ignores the
// request. Returns false when the request is refused (the switch stays off): a surge needs a
// ready unit, a buff a ready unit of the own side, a purge or debuff a ready unit of the other
// side (any purge goes while a Tablo acts). A refused buff or debuff also ends its count.
bool switchEffect(Battle& battle, SlotId slot, EffectToggle toggle, bool on);

// Pending surges, then pending purges, are applied and their switches turned off. A surge adds
// the surged unit's side's value without upper limit; a purge subtracts the other side's value
// and never goes below 0.
void applySurges(Battle& battle);
void applyPurges(Battle& battle);

}  // namespace kt
