#include "model/combat_speed.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

struct SpeedCase {
    float base, rune;
    bool swift;
    float towerPercent;
    bool leaderOn;
    float leaderPercent;
    float swiftRune, unrounded, combat;
};

class CombatSpeedExamples : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(CombatSpeedExamples, ComeOutExactly) {
    const SpeedCase& c = GetParam();
    std::array<UnitSlot, kSlotCount> slots{};
    std::array<SideSettings, 2> sides{};
    sides[0].towerPercent = c.towerPercent;
    sides[0].useLeaderSkill = c.leaderOn;
    sides[0].leaderPercent = c.leaderPercent;
    UnitSlot& s = slots[index(SlotId::PA)];
    s.baseSpeed = c.base;
    s.runeSpeed = c.rune;
    s.swiftSet = c.swift;
    const std::array<SideSettings, 2> entered = sides;
    EXPECT_EQ(computeCombatSpeeds(slots, sides, true), 0.015f);
    if (c.swift) {
        EXPECT_EQ(s.runeSpeedSwiftTemp, c.swiftRune);
    }
    EXPECT_EQ(s.combatSpeedOriginal, c.unrounded);
    EXPECT_EQ(s.combatSpeed, c.combat);

    // The sides are only read: a second calculation gives the same speeds.
    EXPECT_EQ(sides, entered);
    computeCombatSpeeds(slots, sides, true);
    EXPECT_EQ(s.combatSpeedOriginal, c.unrounded);
    EXPECT_EQ(s.combatSpeed, c.combat);
}

// A leader above 100 % counts the same on every calculation, not divided again on the next one.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CombatSpeedExamples,
    ::testing::Values(SpeedCase{101, 100, false, 15, true, 24, 0, 240.39f, 241},
                      SpeedCase{101, 76, true, 15, true, 24, 75.25f, 215.64f, 216},
                      SpeedCase{101, 76, true, 0, false, 24, 75.25f, 176.25f, 177},
                      SpeedCase{104, 76, true, 0, false, 0, 76, 180, 180},
                      SpeedCase{0, 50, true, 15, false, 0, 49, 49, 49},
                      SpeedCase{100, 0, false, 0, true, 150, 0, 250, 250}));

TEST(CombatSpeed, PercentagesBecomeFractionsOfBaseSpeed) {
    struct Case {
        float towerPercent;
        float towerFraction;
        bool leaderOn;
        float leaderPercent;
        float leaderFraction;
    };
    for (Case c : {Case{1, 0.01f, true, 10, 0.1f}, Case{0, 0, false, 24, 0},
                   Case{15, 0.15f, true, 1, 0.01f}, Case{3, 0.03f, true, 150, 1.5f}}) {
        EXPECT_EQ(towerFraction(c.towerPercent), c.towerFraction) << c.towerPercent;
        EXPECT_EQ(leaderFraction(c.leaderOn, c.leaderPercent), c.leaderFraction) << c.leaderPercent;
    }
    EXPECT_EQ(tickSizeFor(false), 0.07f);
}

TEST(CombatSpeed, SwiftSetOffKeepsTheLastCorrectedRuneSpeed) {
    UnitSlot s;
    s.baseSpeed = 101;
    s.runeSpeed = 76;
    s.swiftSet = true;
    computeSlotCombatSpeed(s, 0, 0);
    s.swiftSet = false;
    s.runeSpeed = 10;
    computeSlotCombatSpeed(s, 0, 0);
    EXPECT_EQ(s.runeSpeedSwiftTemp, 75.25f);
    EXPECT_EQ(s.combatSpeed, 111);
}

// Casting an out-of-range float or NaN to an integer is undefined in C++, so these results have to
// come from explicit checks.
TEST(CombatSpeed, TruncationSaturates) {
    EXPECT_EQ(truncateToInt32(183.9f), 183);
    EXPECT_EQ(truncateToInt32(-183.9f), -183);
    EXPECT_EQ(truncateToInt32(3e9f), INT32_MAX);
    EXPECT_EQ(truncateToInt32(-3e9f), INT32_MIN);
    EXPECT_EQ(truncateToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace kt
