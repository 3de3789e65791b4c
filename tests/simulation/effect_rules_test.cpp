/*
 * Checks the arithmetic of speed effects and of purges on plain numbers, with no calculator
 * running. The speed rows share one parameterised test, which compares the resulting speed and
 * both marks, and the purge cases stand apart.
 */
#include "simulation/effect_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kt {
namespace {

struct SpeedCase {
    float unrounded;
    int buff, debuff;
    float speed;
    bool buffMark, debuffMark;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "speed " << c.unrounded << ", buff " << c.buff << ", debuff " << c.debuff;
}

class SpeedUnderEffectsTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedUnderEffectsTest, AppliesTheCountsAndShowsTheMarks) {
    const auto& c = GetParam();
    const SpeedUnderEffects e = speedUnderEffects(c.unrounded, c.buff, c.debuff);
    EXPECT_EQ(e.combatSpeed, c.speed);
    EXPECT_EQ(e.buffMark, c.buffMark);
    EXPECT_EQ(e.debuffMark, c.debuffMark);
}

// The speed is rounded after the effects act: 153.6 with one buff is 153.6 * 1.3 = 199.68, shown
// as 200, and with both effects the 30 % up and down cancel out to 154. The marks follow the
// counts, not the change in speed, so a buff on speed 0 still shows its mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedUnderEffectsTest,
    ::testing::Values(
        SpeedCase{100, 0, 0, 100, false, false}, SpeedCase{100, 2, 0, 130, true, false},
        SpeedCase{100, 0, 2, 70, false, true}, SpeedCase{100, 2, 2, 100, true, true},
        SpeedCase{153.6f, 0, 0, 154, false, false}, SpeedCase{153.6f, 1, 0, 200, true, false},
        SpeedCase{153.6f, 0, 1, 108, false, true}, SpeedCase{153.6f, 1, 1, 154, true, true},
        // A negative count acts on nothing and blocks the other effect.
        SpeedCase{100, 2, -1, 100, false, false}, SpeedCase{100, -1, 2, 100, false, false},
        SpeedCase{100, -1, 0, 100, false, false}, SpeedCase{100, 0, -1, 100, false, false},
        SpeedCase{0, 3, 0, 0, true, false}));

TEST(PurgedBarTest, NeverGoesBelowZero) {
    EXPECT_EQ(purgedBar(80, 100), 0);
    EXPECT_EQ(purgedBar(10, 15), 0);
    EXPECT_EQ(purgedBar(50, 30), 20);
    EXPECT_EQ(purgedBar(50, -30), 80);  // a negative purge raises the bar
}

}  // namespace
}  // namespace kt
