#pragma once

#include <array>
#include <cstddef>

#include "model/battle.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"

namespace kt::bench {

struct Unit {
    RosterIndex monster;
    int rune;
    bool swift;
};

// The eight units in slot order, both sides with a 15 % tower and a 24 % leader skill, speeds
// computed: the set-up the analysis benchmarks time.
inline Battle lineUp(const std::array<Unit, 8>& units, bool realTimeArena) {
    Battle b;
    b.RTA = realTimeArena;
    for (SlotId id : kAllSlots) {
        const Unit& u = units[index(id)];
        UnitSlot& slot = b.slot(id);
        slot.monster = u.monster;
        slot.baseSpeed =
            static_cast<float>(roster().MonsArray[static_cast<std::size_t>(u.monster)]);
        slot.runeSpeed = static_cast<float>(u.rune);
        slot.swiftSet = u.swift;
    }
    for (SideSettings& side : b.sides) {
        side.towerPercent = 15;
        side.useLeaderSkill = true;
        side.leaderPercent = 24;
    }
    updateCombatSpeeds(b);
    return b;
}

}  // namespace kt::bench
