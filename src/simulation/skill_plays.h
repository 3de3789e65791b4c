#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/effect_switches.h"
#include "model/roster.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"
#include "simulation/battle_effects.h"

namespace kt {

// Whose inputs or toggles a skill touches, seen from the side that plays it.
enum class SkillSides { Own, Other, Player, Enemy, Both };

// What a skill writes into an input: its own surge or purge amount from the roster's skill
// rows, an amount that empties any bar, or a number of turns.
enum class Amount { SkillSurge, SkillPurge, WholeBar, OneTurn, TwoTurns };

// One text written into a side input.
struct InputWrite {
    SkillSides sides;
    SideInput input;
    Amount amount;
};

// The text a write puts into its input for the monster's skill.
std::string writeText(const InputWrite& write, SkillMonster monster);

// One toggle of each slot of the sides, switched on in slot order.
struct ToggleSweep {
    SkillSides sides;
    EffectToggle toggle;
    bool skipActing = false;  // leaves out the slot whose turn it is
};

// What a skill does, the same for either side: the inputs it writes, then the toggles it
// switches on, in the order given; add one turn follows.
struct SkillPlay {
    SkillMonster monster;
    std::vector<InputWrite> writes;
    std::vector<ToggleSweep> sweeps;
};

const SkillPlay& skillPlay(SkillMonster monster);

// The sides meant by `sides` for a skill played by `own`, player side first.
std::vector<Side> sidesFor(SkillSides sides, Side own);

// The slots a sweep switches, in slot order.
std::vector<SlotId> sweepSlots(const ToggleSweep& sweep, Side own,
                               const std::array<UnitSlot, kSlotCount>& slots);

}  // namespace kt
