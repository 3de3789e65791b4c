#pragma once

#include <array>
#include <optional>

#include "model/side_settings.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// A bar at or above this is ready to act.
inline constexpr float kReadyBar = 100.0f;

constexpr bool isReady(float highestBar) {
    return highestBar >= kReadyBar;
}

// The unit whose turn it is: when the highest bar is ready, the first slot whose bar equals it
// exactly, so ties go to the earlier slot and every player slot comes before the enemy slots.
std::optional<SlotId> actingSlot(const std::array<UnitSlot, kSlotCount>& slots, float highestBar);

// Whether one of the side's four bars equals `bar` exactly.
bool sideHasBarAt(const std::array<UnitSlot, kSlotCount>& slots, Side side, float bar);

// The end of the acting unit's turn for its effects: the debuff always counts down, the buff
// only when its side applied no buff during the turn; then the side's flag is cleared.
void countDownEffects(UnitSlot& unit, SideSettings& side);

bool anyPositiveSpeed(const std::array<UnitSlot, kSlotCount>& slots);

}  // namespace kt
