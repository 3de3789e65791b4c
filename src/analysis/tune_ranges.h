#pragma once

#include <array>

#include "analysis/opening.h"
#include "analysis/tune_range.h"
#include "model/battle.h"

namespace kt {

// The rune speeds that give the opening (see opening.h), found by playing it, not by formula.
// For each of ranked units 2, 3 and 4 and each opponent: the whole rune speeds, the other
// units kept as typed, with which the opening holds and the unit keeps its rank. A range ends
// where the unit would pass the unit ranked ahead, or lower where faster rune speeds break the
// opening although the rank holds (its reason then says why). For unit 1: whether it moves first
// against the entered enemy, and from which rune speed. The search works on a copy of the
// battle as it would stand after a restart; the battle itself is not changed.
TuneRanges tuneRanges(const Battle& battle);

// The player's four slots in rank order.
RankedSlots rankedPlayerSlots(const Battle& battle);

// The battle against the prediction's assumed enemy: enemy slot A takes unit 1's monster, rune
// speed and swift set, and the enemy side the player side's tower and leader skill, so that
// it is exactly as fast as unit 1; the other three enemies stand still at combat speed 0.
Battle formulaOpponent(const Battle& battle, SlotId unit1);

// What the ranges are found from: each slot's monster and speeds typed, each side's bonuses
// and the effect values its skills play with, and the mode. Equal inputs give equal ranges.
struct TuneInputs {
    struct Unit {
        int monster;
        float baseSpeed;
        float runeSpeed;
        bool swiftSet;
        bool operator==(const Unit&) const = default;
    };
    struct SideInputs {
        bool useLeaderSkill;
        float leaderPercent;
        float towerPercent;
        int speedBuffDuration;
        int speedDebuffDuration;
        float surgeValue;
        float purgeValue;
        bool operator==(const SideInputs&) const = default;
    };
    std::array<Unit, kSlotCount> units;
    std::array<SideInputs, 2> sides;
    bool RTA;
    bool operator==(const TuneInputs&) const = default;
};
TuneInputs tuneInputsOf(const Battle& battle);

}  // namespace kt
