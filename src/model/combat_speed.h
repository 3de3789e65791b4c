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

// A side's leader percentage turned into a fraction: divided by 100 above 1, 0 when off.
float leaderFraction(bool useLeaderSkill, float leaderSkillMulti);
// A side's tower percentage turned into a fraction: divided by 100 above 0.9.
float towerFraction(float towerSpeedBonus);

// One slot's swift-corrected rune speed, unrounded combat speed and combat speed (before
// buffs), every operation in single precision in the order written.
void computeSlotCombatSpeed(UnitSlot& slot, float towerFraction, float leaderFraction);

// The combat-speed calculation over the records: tick size, bonus conversion and
// all eight slots in slot order. Returns the tick size.
float computeCombatSpeeds(std::array<UnitSlot, kSlotCount>& slots,
                          std::array<SideSettings, 2>& sides, bool realTimeArena);

}  // namespace kt
