#include "model/team_copy.h"

#include <cstdint>
#include <limits>
#include <string>

#include "model/number_text.h"

namespace kt {

std::optional<std::int32_t> copiedRuneSpeed(std::string_view playerText, std::int32_t slower) {
    const auto value = parseInt32(playerText);
    if (!value) {
        return std::nullopt;
    }
    const std::int64_t copy = std::int64_t{*value} - slower;
    if (copy < std::numeric_limits<std::int32_t>::min() ||
        copy > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(copy);
}

TeamCopy copyPlayerTeam(const std::array<SlotSetUp, kSlotsPerSide>& player,
                        const std::array<int, kSlotsPerSide>& readBefore, std::int32_t slower) {
    TeamCopy copy;
    copy.readRuneSpeeds = readBefore;
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        copy.enemy[i].monster = player[i].monster;
        copy.enemy[i].swiftSet = player[i].swiftSet;
    }
    // Every player text is read before any enemy text is written.
    for (std::size_t i = 0; i < kSlotsPerSide && copy.runeSpeedsCopied; ++i) {
        const std::string& text = player[i].runeSpeed;
        if (text.empty()) {
            continue;
        }
        if (const auto rune = copiedRuneSpeed(text, slower)) {
            copy.readRuneSpeeds[i] = *rune;
        } else {
            copy.runeSpeedsCopied = false;
        }
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        copy.enemy[i].runeSpeed = std::to_string(copy.readRuneSpeeds[i]);
    }
    return copy;
}

}  // namespace kt
