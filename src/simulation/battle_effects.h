#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/battle.h"
#include "model/effect_switches.h"

namespace kt {

// The effect rules over a Battle. Each makes exactly the member changes that the screen's
// toggle and input handlers make; the screen only shows the result.

// The side inputs that take a text: surge and purge values, buff and debuff durations.
enum class SideInput { SurgeValue, PurgeValue, BuffDuration, DebuffDuration };

inline constexpr std::array kSideInputs = {SideInput::SurgeValue, SideInput::PurgeValue,
                                           SideInput::BuffDuration, SideInput::DebuffDuration};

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

// Whether asking the unit's effect switch to change now would change anything: a switch that is
// on can always be turned off; one that is off turns on where switchEffect allows it, and a
// refused buff or debuff still ends a count it has.
bool switchCanAct(const Battle& battle, SlotId slot, EffectToggle toggle);

// A skill's mark: switches the effect on as switchEffect does, with the skill's amount in
// place of the side's value (bar points for a surge or purge, turns for a buff or debuff).
// Without an amount the side's value applies, as for the user's mark. A surge or purge already
// pending takes the amount too; a buff or debuff already on keeps its count.
bool markBySkill(Battle& battle, SlotId slot, EffectToggle toggle, std::optional<float> amount);

// The bar points a pending surge adds and a pending purge takes: the amount of the skill that
// marked it, else the surged unit's side's surge value or the purging side's purge value.
float surgeAmount(const Battle& battle, SlotId slot);
float purgeAmount(const Battle& battle, SlotId slot);

// Pending surges, then pending purges, are applied and their switches turned off. A surge adds
// its surge amount without upper limit; a purge subtracts its purge amount and never goes
// below 0.
void applySurges(Battle& battle);
void applyPurges(Battle& battle);

}  // namespace kt
