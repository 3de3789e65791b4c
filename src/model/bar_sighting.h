#pragma once

#include <array>
#include <optional>

#include "model/slot_id.h"

namespace kt {

// The highest whole percentage a waiting bar shows.
inline constexpr int kHighestSeenPercent = 99;

// What the player saw of one enemy when their unit 1 took its first turn: the bar as the
// fight shows it, a whole percentage p meaning at least p and below p + 1, or that the enemy
// moved before unit 1.
struct BarSighting {
    bool movedFirst = false;
    int percent = 0;  // meaningful when the enemy did not move first

    static constexpr BarSighting bar(int percent) { return {false, percent}; }
    static constexpr BarSighting moved() { return {true, 0}; }
    bool operator==(const BarSighting&) const = default;
};

// One sighting or none per enemy slot, A to D.
using EnemySightings = std::array<std::optional<BarSighting>, kSlotsPerSide>;

}  // namespace kt
