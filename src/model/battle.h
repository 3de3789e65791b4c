#pragma once

#include <array>

#include "model/bar_sighting.h"
#include "model/roster.h"
#include "model/side_settings.h"
#include "model/slot_id.h"
#include "model/unit_slot.h"

namespace kt {

// One fight as a plain value: the eight slots (with their monsters and effect switches), the
// two sides, the mode and the run phase. It knows no controls, so a copy can be played forward
// off-screen with the rules in simulation/ and analysis/; the screen shows whatever it holds.
// The dump names these members its own way (script/dump_keys.h).
// After changing a unit or side input, call updateCombatSpeeds before playing: combat speeds
// and the tick size are derived members.
struct Battle {
    std::array<UnitSlot, kSlotCount> slots;
    std::array<SideSettings, 2> sides;
    bool RTA = true;  // real-time-arena mode; arena mode otherwise
    float TickSize = 0;

    // Run phase.
    bool running = false;
    bool maxCalcCompleted = false;
    float maxInitialTicks = 0;
    float topBar = 0;
    int actingMonster = 0;  // the acting unit's monster, kNoActingUnit when none
    int totalTurnCount = 0;

    // What the player saw of the enemy's bars in a real fight: set-up data that a restart
    // keeps and a new set-up clears; nothing in the run reads it.
    EnemySightings enemySightings{};

    UnitSlot& slot(SlotId id) { return slots[index(id)]; }
    const UnitSlot& slot(SlotId id) const { return slots[index(id)]; }
    SideSettings& side(Side s) { return sides[index(s)]; }
    const SideSettings& side(Side s) const { return sides[index(s)]; }

    bool operator==(const Battle&) const = default;
};

}  // namespace kt
