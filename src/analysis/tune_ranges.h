#pragma once

#include "analysis/opening.h"
#include "analysis/tune_range.h"
#include "model/battle.h"

namespace kt {

// The rune speeds that give the opening (see opening.h), found by playing it, not by formula.
// For each of ranked units 2, 3 and 4 and each opponent: the whole rune speeds, the other
// units kept as typed, with which the opening holds and the unit keeps its rank. The search
// works on a copy of the battle as it would stand after a restart; the battle itself is not
// changed.
TuneRanges tuneRanges(const Battle& battle);

// The player's four slots in rank order.
RankedSlots rankedPlayerSlots(const Battle& battle);

// The battle against the prediction's assumed enemy: enemy slot A takes unit 1's monster, rune
// speed and swift set, and the enemy side the player side's tower and leader skill, so that
// it is exactly as fast as unit 1; the other three enemies stand still at combat speed 0.
Battle formulaOpponent(const Battle& battle, SlotId unit1);

// The largest rune speed a search tries: every whole number up to it is exact in a float.
inline constexpr int kMaxTunedRune = 1 << 24;

}  // namespace kt
