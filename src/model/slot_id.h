/*
 * Numbers the slots so that side and letter follow from a slot's value by arithmetic, and back.
 * The player's four slots come first, then the enemy's, each in letter order; the conversions rely
 * on that order and on the enumerators counting from 0.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kt {

// The eight slots in slot order, which is also the tie-break for the acting unit.
enum class SlotId { PA, PB, PC, PD, EPA, EPB, EPC, EPD };
// The values 0 and 1 serve as factors in slotOf.
enum class Side { Player, Enemy };

inline constexpr std::size_t kSlotCount = 8;
inline constexpr std::size_t kSlotsPerSide = 4;

inline constexpr std::array<SlotId, kSlotCount> kAllSlots = {SlotId::PA,  SlotId::PB,  SlotId::PC,
                                                             SlotId::PD,  SlotId::EPA, SlotId::EPB,
                                                             SlotId::EPC, SlotId::EPD};
inline constexpr std::array<Side, 2> kBothSides = {Side::Player, Side::Enemy};

constexpr std::size_t index(SlotId slot) {
    return static_cast<std::size_t>(slot);
}
constexpr std::size_t index(Side side) {
    return static_cast<std::size_t>(side);
}
constexpr Side sideOf(SlotId slot) {
    return index(slot) < kSlotsPerSide ? Side::Player : Side::Enemy;
}
// 0 for A ... 3 for D.
constexpr std::size_t letterIndex(SlotId slot) {
    // EPC has index 6, and 6 % 4 = 2 stands for C.
    return index(slot) % kSlotsPerSide;
}
constexpr char letterOf(SlotId slot) {
    return static_cast<char>('A' + letterIndex(slot));
}
// The letter must be below 4: enemy and 2 give 1 * 4 + 2 = 6, EPC, but player and 4 would land on
// EPA.
constexpr SlotId slotOf(Side side, std::size_t letter) {
    return static_cast<SlotId>(index(side) * kSlotsPerSide + letter);
}
constexpr std::array<SlotId, kSlotsPerSide> slotsOf(Side side) {
    return {slotOf(side, 0), slotOf(side, 1), slotOf(side, 2), slotOf(side, 3)};
}
constexpr Side otherSide(Side side) {
    return side == Side::Player ? Side::Enemy : Side::Player;
}

// "PA" ... "EPD".
std::string shortTag(SlotId slot);

}  // namespace kt
