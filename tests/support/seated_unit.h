#pragma once

#include <cstddef>

#include "model/roster.h"
#include "model/unit_slot.h"

namespace kt::test {

// A unit as a test or a benchmark enters it.
struct Unit {
    RosterIndex monster = 0;
    int rune = 0;
    bool swift = false;
};

// Puts `u` in `slot`, its base speed from the roster; combat speeds are the caller's to update.
inline void seat(UnitSlot& slot, const Unit& u) {
    slot.monster = u.monster;
    slot.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(u.monster)]);
    slot.runeSpeed = static_cast<float>(u.rune);
    slot.swiftSet = u.swift;
}

}  // namespace kt::test
