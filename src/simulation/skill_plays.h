#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/roster.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// Whose inputs or toggles a skill touches, seen from the side that plays it.
enum class SkillSides { Own, Other, Player, Enemy, Both };

enum class SideInput { SurgeValue, PurgeValue, BuffDuration, DebuffDuration };
enum class EffectToggle { Surge, Purge, Buff, Debuff };

// One text written into a side input.
struct InputWrite {
    SkillSides sides;
    SideInput input;
    std::string_view text;
};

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
