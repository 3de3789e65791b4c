#pragma once

#include <string>

#include "analysis/opening.h"
#include "model/battle.h"

namespace kt {

// The name of the slot's monster, "?" outside the roster.
std::string monsterName(const Battle& battle, SlotId slot);

// Why a tune range ends, in the player's words. `rank` is the tuned unit's rank (2, 3 or 4).

// The rank of the unit that was late for its own turn when another ranked unit than the tuned
// one: the unit the player should change first. 0 when the tuned unit's own turn or its own
// move broke the opening.
int failingRank(const OpeningPlay& play, const RankedSlots& order, int rank);

// The move that broke the opening. At the fastest rune speed the rank allows, an enemy taking
// the tuned unit's own turn moves "before any speed of yours can"; where another unit is late,
// the reason names it first ("unit 4 (Tablo) is the one that fails: ...").
std::string openingFaultText(const OpeningPlay& play, const Battle& battle,
                             const RankedSlots& order, int rank, bool atFastest);

// Even at rune speed 0 the unit ranks ahead of the unit ranked before it.
std::string aheadAtZeroText(const Battle& battle, const RankedSlots& order, int rank);

// No rune speed keeps the unit between its neighbours in the ranking.
std::string noRoomText(const Battle& battle, const RankedSlots& order, int rank);

}  // namespace kt
