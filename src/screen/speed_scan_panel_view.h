#pragma once

#include <array>

#include "model/slot_id.h"
#include "platform/controls.h"
#include "platform/element_tree.h"
#include "screen/screen_arrangement.h"

namespace kt {

// One enemy's line of the scan panel (names for enemy slot A).
struct SpeedScanRowControls {
    Element* row = nullptr;              // EnemyScanRowA
    Label* name = nullptr;               // enemyPlayerAScanName: the slot and its monster
    TextInput* seenInput = nullptr;      // enemyPlayerAScanSeenInput: the bar seen, 0-99
    Toggle* movedFirstToggle = nullptr;  // enemyPlayerAScanMovedFirstToggle
    Label* result = nullptr;             // enemyPlayerAScanResult: the speeds in words
    Button* useButton = nullptr;         // enemyPlayerAScanUseButton
    Button* useSwiftButton = nullptr;    // enemyPlayerAScanUseSwiftButton
};

// The panel that reads the enemy's speeds from the bars seen in a fight, and the enemy-team
// button that opens it.
struct SpeedScanControls {
    Button* openButton = nullptr;  // EnemyScanButton, in the enemy team's header (set-up only)
    Element* panel = nullptr;      // SpeedScanPanel
    std::array<SpeedScanRowControls, kSlotsPerSide> rows;
    Button* closeButton = nullptr;  // SpeedScanCloseButton
};

// Adds the panel over the whole screen, hidden, and its button to the enemy team's header.
SpeedScanControls buildSpeedScanPanel(ElementTree& tree);

// The wide arrangement: the four enemies in two columns.
void arrangeSpeedScanPanel(ScreenArrangement& arrangement);

}  // namespace kt
