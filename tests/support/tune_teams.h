#pragma once

#include <array>

#include "model/battle.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"
#include "support/seated_unit.h"

namespace kt::test {

// Monsters without a skill, with their base speeds.
inline constexpr RosterIndex kAbellio = 0;  // 99
inline constexpr RosterIndex kAbigail = 1;  // 103
inline constexpr RosterIndex kAcasis = 2;   // 104
// Monsters with a skill.
inline constexpr RosterIndex kBastet = 44;      // boost 25
inline constexpr RosterIndex kBernard = 52;     // boost 34.5 and a speed buff
inline constexpr RosterIndex kChiwu = 84;       // cut 15
inline constexpr RosterIndex kEshir = 138;      // boost 15 and a speed buff
inline constexpr RosterIndex kFrigate = 152;    // boost 50
inline constexpr RosterIndex kGanymede = 158;   // empties the enemy's bars
inline constexpr RosterIndex kKabilla = 241;    // boost 30
inline constexpr RosterIndex kTablo = 461;      // buffs the others, empties every bar
inline constexpr RosterIndex kTiana = 482;      // boost 30
inline constexpr RosterIndex kTriton = 493;     // cut 25
inline constexpr RosterIndex kVerdehile = 503;  // boost 40

using Team = std::array<Unit, kSlotsPerSide>;

// Towers and leader skills off, so a unit's combat speed is its base speed plus its rune speed
// (without a swift set).
inline Battle lineUp(const Team& players, const Team& enemies, bool realTimeArena = true) {
    Battle b;
    b.RTA = realTimeArena;
    for (SlotId id : kAllSlots) {
        seat(b.slot(id), (sideOf(id) == Side::Player ? players : enemies)[letterIndex(id)]);
    }
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    updateCombatSpeeds(b);
    return b;
}

// An enemy team that never gets a turn in the opening.
inline const Team kStandingEnemy = {
    {{kAbellio, -200}, {kAbellio, -200}, {kAbellio, -200}, {kAbellio, -200}}};

}  // namespace kt::test
