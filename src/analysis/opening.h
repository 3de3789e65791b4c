#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "model/battle.h"
#include "model/slot_id.h"

namespace kt {

// The player's four slots in rank order, unit 1 first.
using RankedSlots = std::array<SlotId, kSlotsPerSide>;

// The opening a team is tuned for: after the start-up run, units 1, 2, 3 and 4 take the first
// four turns in rank order with no other turn between them. Each unit with a skill plays it
// as its skill button does; every other unit's turn is one add one turn.

// One turn of the opening: who took it and at which tick since the start of the run.
struct OpeningMove {
    std::optional<SlotId> actor;  // none when no unit became ready
    int tick = 0;

    bool operator==(const OpeningMove&) const = default;
};

// The moves up to the first one that breaks the opening, or all four when it holds. Two
// battles that differ only in one unit's speed and make the same moves make them for every
// speed in between too: that unit's bar lies between its bars in the two, tick by tick.
struct OpeningPlay {
    std::array<OpeningMove, kSlotsPerSide> moves{};
    int count = 0;
    bool holds = false;

    // The move that broke the opening; its index + 1 is the turn.
    const OpeningMove& fault() const { return moves[static_cast<std::size_t>(count - 1)]; }
    int faultTurn() const { return count; }
    bool operator==(const OpeningPlay&) const = default;
};

// A battle at the end of its start-up run.
struct StartedBattle {
    Battle battle;
    int ticks = 0;
    bool stalled = false;  // no unit ever becomes ready
};

// The battle as a restart leaves it. The search lists and the rankings are dropped: nothing
// played off-screen reads them, and without them a copy of the battle allocates nothing.
Battle restartedCopy(const Battle& battle);

// Starts the run of a set-up battle (combat speeds current, bars empty) and plays the start-up
// frames until a unit is ready.
StartedBattle runStartUp(Battle setUp);

// The ranked units (unit 1 at position 0) that play their skill in the opening; the others,
// and every unit without a skill, play plain turns. An opening with some skills left out shows
// what those skills change.
using SkillUse = std::bitset<kSlotsPerSide>;
inline constexpr SkillUse kEverySkill{(1U << kSlotsPerSide) - 1};
inline constexpr SkillUse kNoSkill{};

// Plays the opening on from the end of the start-up run.
OpeningPlay playOpening(StartedBattle started, const RankedSlots& order,
                        SkillUse skills = kEverySkill);

}  // namespace kt
