#pragma once

#include <array>
#include <cstddef>

#include "model/battle.h"
#include "simulation/battle_effects.h"
#include "support/seated_unit.h"

namespace kt::bench {

using test::Unit;

// The eight units in slot order, both sides with a 15 % tower and a 24 % leader skill, speeds
// computed: the set-up the analysis benchmarks time.
inline Battle lineUp(const std::array<Unit, 8>& units, bool realTimeArena) {
    Battle b;
    b.RTA = realTimeArena;
    for (SlotId id : kAllSlots) {
        test::seat(b.slot(id), units[index(id)]);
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
