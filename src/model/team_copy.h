#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/lineup.h"

namespace kt {

// The rune speed an enemy copy gets from a player's rune-speed text: the text as a signed 32-bit
// whole number, `slower` points lower. Nothing when the text is not such a number or the copy
// would fall below the 32-bit range.
std::optional<std::int32_t> copiedRuneSpeed(std::string_view playerText, std::int32_t slower);

// What the mirror buttons make of the player team for the enemy.
struct TeamCopy {
    // Per letter: the player's monster and swift set, and the text the enemy's rune field gets
    // when the rune speeds are copied.
    std::array<SlotSetUp, kSlotsPerSide> enemy;
    // False when a player's rune text gives no copy (copiedRuneSpeed): then no enemy rune field
    // changes, and the letters after it read nothing.
    bool runeSpeedsCopied = true;
    // The rune speed last read per letter. An empty player field reads nothing and keeps the one
    // read before, so its enemy gets that one again.
    std::array<int, kSlotsPerSide> readRuneSpeeds{};
};

// The enemy copy of `player` (monster, rune-speed text and swift set per letter), each rune speed
// `slower` points lower; `readBefore` is what the last copy read (TeamCopy::readRuneSpeeds).
TeamCopy copyPlayerTeam(const std::array<SlotSetUp, kSlotsPerSide>& player,
                        const std::array<int, kSlotsPerSide>& readBefore, std::int32_t slower);

}  // namespace kt
