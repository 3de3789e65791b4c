#pragma once

#include "platform/element.h"

namespace kt {

// The turn-order strip's colours, shared by its chips and its lanes: each side's own, and for
// the turn the run is at a lighter shade of it.
inline constexpr Color kPlayerTurnColor{0.24f, 0.47f, 0.82f, 1};
inline constexpr Color kEnemyTurnColor{0.80f, 0.29f, 0.27f, 1};
inline constexpr Color kPlayerTurnNowColor{0.40f, 0.66f, 1.0f, 1};
inline constexpr Color kEnemyTurnNowColor{1.0f, 0.45f, 0.40f, 1};

inline Color turnColor(bool player, bool now) {
    if (now) {
        return player ? kPlayerTurnNowColor : kEnemyTurnNowColor;
    }
    return player ? kPlayerTurnColor : kEnemyTurnColor;
}

}  // namespace kt
