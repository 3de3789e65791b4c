#pragma once

#include <string>

#include "analysis/opening.h"
#include "model/battle.h"

namespace kt {

// The name of the slot's monster, "?" outside the roster.
std::string monsterName(const Battle& battle, SlotId slot);

// Why a tune range ends, in the player's words. `rank` is the tuned unit's rank (2, 3 or 4).

// The move that broke the opening. At the fastest rune speed the rank allows, an enemy taking
// the tuned unit's own turn moves "before any speed of yours can".
std::string openingFaultText(const OpeningPlay& play, const Battle& battle,
                             const RankedSlots& order, int rank, bool atFastest);

// Even at rune speed 0 the unit ranks ahead of the unit ranked before it.
std::string aheadAtZeroText(const Battle& battle, const RankedSlots& order, int rank);

// No rune speed keeps the unit between its neighbours in the ranking.
std::string noRoomText(const Battle& battle, const RankedSlots& order, int rank);

}  // namespace kt
