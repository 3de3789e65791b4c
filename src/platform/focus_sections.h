#pragma once

#include <array>
#include <string_view>

namespace kt {

// The order in which Tab visits the screen's panels (the root's children), the same in either
// shape and in every renderer: the top bar, your team, the run controls with the turn-order
// strip, the enemy team. Any other panel (one that covers the screen) comes after them, by its
// place on the screen.
inline constexpr std::array<std::string_view, 4> kFocusSections = {"TopBar", "PlayerSide",
                                                                   "ControlBar", "EnemySide"};

inline int focusSection(std::string_view panelName) {
    for (std::size_t k = 0; k < kFocusSections.size(); ++k) {
        if (kFocusSections[k] == panelName) {
            return static_cast<int>(k);
        }
    }
    return static_cast<int>(kFocusSections.size());
}

}  // namespace kt
