#pragma once

#include <array>
#include <cstdint>

#include "model/side_settings.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

inline constexpr float kRealTimeArenaTickSize = 0.015f;
inline constexpr float kArenaTickSize = 0.07f;

float tickSizeFor(bool realTimeArena);

// A speed as a whole number, dropping the fraction; saturates outside the 32-bit range, NaN gives
// 0.
std::int32_t truncateToInt32(float value);

// A side's leader percentage as a fraction of base speed, 0 when the leader skill is off.
float leaderFraction(bool useLeaderSkill, float leaderPercent);
// A side's tower percentage as a fraction of base speed.
float towerFraction(float towerPercent);

// One slot's swift-corrected rune speed, unrounded combat speed and combat speed (before
// buffs), every operation in single precision in the order written.
void computeSlotCombatSpeed(UnitSlot& slot, float towerFraction, float leaderFraction);

// The combat-speed calculation over the records: each slot's derived speeds from its own inputs
// and its side's percentages, all eight slots in slot order. The sides are read only, so running
// it again gives the same speeds. Returns the tick size.
float computeCombatSpeeds(std::array<UnitSlot, kSlotCount>& slots,
                          const std::array<SideSettings, 2>& sides, bool realTimeArena);

}  // namespace kt
