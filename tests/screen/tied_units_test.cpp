/*
 * Checks the two rules behind switching on plain slot data, without a screen: which units of a
 * side are tied, and which of them match a selected speed.
 */
#include "screen/tied_units.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Four = std::array<float, kSlotsPerSide>;
using Flags = std::array<bool, kSlotsPerSide>;

std::array<UnitSlot, kSlotCount> sideWith(Side side, Four speeds) {
    std::array<UnitSlot, kSlotCount> slots{};
    // The other side is all tied at one speed; it must never count for this side.
    for (SlotId id : slotsOf(otherSide(side))) {
        // 150 is also the selected speed in all but the first case, so a rule that looked at the
        // wrong side would find four matches there.
        slots[index(id)].combatSpeed = 150;
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        slots[index(slotOf(side, i))].combatSpeed = speeds[i];
    }
    return slots;
}

struct TieCase {
    Four speeds;
    int selectedSpeed;
    Flags tied;
    Flags targets;
};

void PrintTo(const TieCase& c, std::ostream* os) {
    *os << c.speeds[0] << ' ' << c.speeds[1] << ' ' << c.speeds[2] << ' ' << c.speeds[3]
        << " selected " << c.selectedSpeed;
}

class TiedUnitsTest : public ::testing::TestWithParam<TieCase> {};

TEST_P(TiedUnitsTest, FindsTiedUnitsAndTargetsOnEachSide) {
    const TieCase& c = GetParam();
    for (Side side : kBothSides) {
        const auto slots = sideWith(side, c.speeds);
        EXPECT_EQ(tiedUnits(slots, side), c.tied);
        // The function knows only the speed, not who was selected, so the selected unit is among
        // the results: for 150, 150, 140, 140 at 150, both A and B are returned.
        EXPECT_EQ(switchTargets(slots, side, c.selectedSpeed), c.targets);
    }
}

// A unit must be tied as well as match the selected speed: with 150, 151, 152, 153 the first
// matches 150 but has no partner, so there is no target.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiedUnitsTest,
    ::testing::Values(
        TieCase{{0, 0, 0, 0}, 0, {true, true, true, true}, {true, true, true, true}},
        TieCase{{150, 150, 140, 140}, 150, {true, true, true, true}, {true, true, false, false}},
        TieCase{{150, 150, 150, 149}, 150, {true, true, true, false}, {true, true, true, false}},
        TieCase{
            {150, 151, 152, 153}, 150, {false, false, false, false}, {false, false, false, false}},
        // C truncates to the selected speed too but is tied with nobody.
        TieCase{{150.5f, 150.5f, 150, 1},
                150,
                {true, true, false, false},
                {true, true, false, false}}));

}  // namespace
}  // namespace kt
