#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/effect_switches.h"
#include "model/roster.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// Whose toggles a skill touches, seen from the side that plays it.
enum class SkillSides { Own, Other, Both };

// The amount a skill gives the effects it marks: its own surge or purge amount from the
// roster's skill rows, an amount that empties any bar, or a number of turns.
enum class Amount { SkillSurge, SkillPurge, WholeBar, OneTurn, TwoTurns };

// The amount in bar points or turns for the monster's skill.
float amountOf(Amount amount, SkillMonster monster);

// One toggle of each slot of the sides, switched on in slot order. Without an amount the
// effect takes the side's own value, as a mark by hand does.
struct ToggleSweep {
    SkillSides sides;
    EffectToggle toggle;
    std::optional<Amount> amount;
    bool skipActing = false;  // leaves out the slot whose turn it is
};

// What a skill does, the same for either side: the toggles it switches on, in the order given;
// add one turn follows. The side inputs keep what the user typed.
struct SkillPlay {
    SkillMonster monster;
    std::vector<ToggleSweep> sweeps;
};

const SkillPlay& skillPlay(SkillMonster monster);

// The sides meant by `sides` for a skill played by `own`, player side first.
std::vector<Side> sidesFor(SkillSides sides, Side own);

// The slots a sweep switches, in slot order.
std::vector<SlotId> sweepSlots(const ToggleSweep& sweep, Side own,
                               const std::array<UnitSlot, kSlotCount>& slots);

}  // namespace kt
