#pragma once

#include <array>
#include <vector>

#include "model/battle.h"
#include "model/ranking_record.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// "player1" ... "player4", "enemy1" ... "enemy4": how the dump names a ranked slot.
std::string recordName(SlotId slot);

// The records of one side's four slots, fastest first; equal speeds keep slot order.
// `monsters` holds the value of each slot's monster selector, in slot order.
std::vector<RankingRecord> rankSide(const std::array<UnitSlot, kSlotCount>& slots,
                                    const std::array<int, kSlotCount>& monsters, Side side);

// The same over a battle, with each slot's own monster.
std::vector<RankingRecord> rankSide(const Battle& battle, Side side);

// Rank k (0-based) of each of the side's slots A..D in a ranking.
std::array<std::size_t, kSlotsPerSide> rankOfSlots(const std::vector<RankingRecord>& ranking,
                                                   Side side);

}  // namespace kt
