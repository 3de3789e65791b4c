/*
 * Runs two table-driven tests of the turn rules. The first builds a full set of slots from bare
 * bar values and asks which slot acts, given the highest bar among them. The second counts down
 * one unit's speed effects and checks both counters and the side's flag. Each table row gets a
 * fresh unit or slot array, so rows share no state.
 */
#include "simulation/turn_order.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

#include "simulation/bars.h"

namespace kt {
namespace {

// Only the speed bars are set and the other fields keep their defaults. A value's position in the
// array is its slot number, so the fourth value belongs to PD.
std::array<UnitSlot, kSlotCount> withBars(const std::array<float, kSlotCount>& bars) {
    std::array<UnitSlot, kSlotCount> slots{};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        slots[i].speedbar = bars[i];
    }
    return slots;
}

struct ActingCase {
    const char* what;
    std::array<float, kSlotCount> bars;  // PA .. EPD
    // Empty when no bar has reached 100.
    std::optional<SlotId> acting;
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the case.
void PrintTo(const ActingCase& c, std::ostream* os) {
    *os << c.what;
}

class ActingSlotTest : public ::testing::TestWithParam<ActingCase> {};

TEST_P(ActingSlotTest, FindsTheUnitWhoseTurnItIs) {
    const auto slots = withBars(GetParam().bars);
    EXPECT_EQ(actingSlot(slots, highestBar(slots)), GetParam().acting);
}

// 104.5 has an exact float form, so the tied bars compare equal. Ties go to the lower slot number:
// PB (1) before EPA (4), and EPB (5) before EPD (7).
INSTANTIATE_TEST_SUITE_P(
    Cases, ActingSlotTest,
    ::testing::Values(
        ActingCase{
            "tie between sides goes to the player", {0, 104.5f, 0, 0, 104.5f, 0, 0, 0}, SlotId::PB},
        ActingCase{
            "highest bar beats earlier ready slot", {120, 0, 0, 150, 0, 0, 0, 0}, SlotId::PD},
        ActingCase{"exactly 100 is ready", {0, 0, 0, 0, 0, 0, 100, 0}, SlotId::EPC},
        ActingCase{"just below 100 is not", {99.99f, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        ActingCase{"tie within the enemy side", {0, 0, 0, 0, 0, 130, 0, 130}, SlotId::EPB},
        ActingCase{"an endless bar acts",
                   {0, std::numeric_limits<float>::infinity(), 0, 0, 0, 0, 0, 0},
                   SlotId::PB},
        ActingCase{"all empty", {0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt}));

struct CountDownCase {
    int buff, debuff;
    bool buffAppliedThisTurn;
    int buffAfter, debuffAfter;
};

void PrintTo(const CountDownCase& c, std::ostream* os) {
    *os << "buff " << c.buff << ", debuff " << c.debuff
        << (c.buffAppliedThisTurn ? ", buff applied this turn" : "");
}

class CountDownTest : public ::testing::TestWithParam<CountDownCase> {};

TEST_P(CountDownTest, CountsDownTheActingUnitAndClearsTheFlag) {
    const auto& c = GetParam();
    UnitSlot unit;
    unit.speedBuffCount = c.buff;
    unit.speedDebuffCount = c.debuff;
    SideSettings side;
    side.activateOnFirstSpeedBuff = c.buffAppliedThisTurn;
    countDownEffects(unit, side);
    EXPECT_EQ(unit.speedBuffCount, c.buffAfter);
    EXPECT_EQ(unit.speedDebuffCount, c.debuffAfter);
    // The flag must end up false whether or not it was set before.
    EXPECT_FALSE(side.activateOnFirstSpeedBuff);
}

// With the flag set, {2, 1} becomes {2, 0}: the fresh buff keeps its count while the debuff still
// drops. Counts of zero or less stay put, so the smallest int is not decremented past its range.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountDownTest,
    ::testing::Values(CountDownCase{2, 2, false, 1, 1}, CountDownCase{2, 1, true, 2, 0},
                      CountDownCase{1, 0, false, 0, 0}, CountDownCase{0, 0, false, 0, 0},
                      CountDownCase{-3, -2, false, -3, -2},
                      CountDownCase{
                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false,
                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1}));

}  // namespace
}  // namespace kt
