#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ranking_record.h"
#include "model/slot_id.h"

namespace kt {

// One side's manual slot switch: the unit picked first, and what the picked slot and the
// target slot held, so that each can be given the other's inputs.
struct SlotSwitch {
    int pickedCombatSpeed = 0;
    int pickedMonster = 0;
    int targetMonster = 0;
    float pickedRuneSpeed = 0;
    float targetRuneSpeed = 0;
    bool pickedSwiftSet = false;
    bool targetSwiftSet = false;
    int pickedPosition = 0;  // 1 .. 4 within the side; 0 before any pick

    bool operator==(const SlotSwitch&) const = default;
};

// What the screen keeps beside the battle. None of it takes part in the fight: a copy of the
// battle played forward off-screen needs none of it.
struct ScreenState {
    // Each search box's matches, in the order its result list shows them.
    std::array<std::vector<std::string>, kSlotCount> searchMatches;
    // The rune speeds a mirror button last read from the player's fields (player slots only).
    std::array<int, kSlotCount> copiedRuneSpeeds{};
    std::array<SlotSwitch, 2> switches;
    // Each side's ranking as its rows were last laid out, fastest first.
    std::array<std::vector<RankingRecord>, 2> rankings;

    std::vector<std::string>& matches(SlotId id) { return searchMatches[index(id)]; }
    const std::vector<std::string>& matches(SlotId id) const { return searchMatches[index(id)]; }
    int& copiedRuneSpeed(SlotId id) { return copiedRuneSpeeds[index(id)]; }
    int copiedRuneSpeed(SlotId id) const { return copiedRuneSpeeds[index(id)]; }
    SlotSwitch& switching(Side side) { return switches[index(side)]; }
    const SlotSwitch& switching(Side side) const { return switches[index(side)]; }
    std::vector<RankingRecord>& ranking(Side side) { return rankings[index(side)]; }
    const std::vector<RankingRecord>& ranking(Side side) const { return rankings[index(side)]; }
};

}  // namespace kt
