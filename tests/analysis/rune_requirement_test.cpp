#include "analysis/rune_requirement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/combat_speed.h"
#include "model/roster.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One conversion with every figure it passes through. The five inputs come first, then the
// estimate before correction, the swift-adjusted figure, the combat speed that the estimate gives,
// the corrected result, its label and the log lines in order.
struct ConversionCase {
    const char* name;
    float required;
    float baseSpeed;
    float tower;
    float leader;
    bool swift;
    float firstEstimate;
    float swiftAdjusted;
    float resulting;
    float result;
    const char* label;
    std::vector<std::string> log;
};

// Equal, or both not a number.
::testing::AssertionResult same(float actual, float expected) {
    // NaN compares unequal even to itself, so a plain equality check would fail the case that
    // expects NaN all the way through.
    if (actual == expected || (std::isnan(actual) && std::isnan(expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, FindsTheRuneSpeedAndShowsIt) {
    const ConversionCase& c = GetParam();
    DiagnosticLines log;
    // The variant is taken from the base speed, as it decides both how the estimate is rounded and
    // which log lines are written.
    const RuneRequirement r = convertToRuneSpeed(
        runeVariantFor(c.baseSpeed), {c.required, c.baseSpeed, c.tower, c.leader, c.swift}, log);
    EXPECT_TRUE(same(r.firstEstimate, c.firstEstimate));
    EXPECT_TRUE(same(r.SwiftAdjustedRune, c.swiftAdjusted));
    EXPECT_TRUE(same(r.resultingCombatSpeed, c.resulting));
    EXPECT_TRUE(same(r.runeSpeedRequired, c.result));
    EXPECT_EQ(runeRequirementText(r.runeSpeedRequired), c.label);
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    ::testing::Values(
        // Required 184 with 15 % tower and 24 % leader.
        ConversionCase{"base101",
                       184,
                       101,
                       0.15f,
                       0.24f,
                       false,
                       43,
                       43,
                       184,
                       43,
                       "43",
                       {"requiredRuneSpeed No Swift   43"}},
        ConversionCase{"base101Swift", 184, 101, 0.15f, 0.24f, true, 44, 43.25f, 184, 44, "44", {}},
        ConversionCase{
            "base100",
            184,
            100,
            0.15f,
            0.24f,
            false,
            45,
            45,
            184,
            45,
            "45",
            {"requiredRuneSpeed No Swift and No round Up  45", "resultingCombatSpeed      184",
             "Value Changed by   0", "requiredRuneSpeed Adjusted      45"}},
        ConversionCase{
            "base100Swift",
            184,
            100,
            0.15f,
            0.24f,
            true,
            45,
            45,
            184,
            45,
            "45",
            {"requiredRuneSpeed With Swift  and No round Up 45", "resultingCombatSpeed      184",
             "Value Changed by   0", "requiredRuneSpeed Adjusted      45"}},
        // A first estimate one too low (a whole rune share less one) is raised by one.
        ConversionCase{"estimateTooLow",
                       150,
                       87,
                       0,
                       0,
                       false,
                       62,
                       62,
                       149,
                       63,
                       "63",
                       {"requiredRuneSpeed No Swift   62"}},
        // A first estimate one too high (the leader bonus is rounded up once more) is lowered.
        ConversionCase{
            "estimateTooHigh",
            150,
            88,
            0,
            0.1f,
            false,
            54,
            54,
            151,
            53,
            "53",
            {"requiredRuneSpeed No Swift and No round Up  54", "resultingCombatSpeed      151",
             "Value Changed by   -1", "requiredRuneSpeed Adjusted      53"}},
        // No more than the base-speed part: the rune speed is negative and shows as 0.
        ConversionCase{"belowBasePart",
                       100,
                       101,
                       0.15f,
                       0.24f,
                       false,
                       -41,
                       -41,
                       100,
                       -41,
                       "0",
                       {"requiredRuneSpeed No Swift   -41"}},
        ConversionCase{"notANumber",
                       kNaN,
                       100,
                       0.15f,
                       0.24f,
                       false,
                       kNaN,
                       kNaN,
                       kNaN,
                       kNaN,
                       "0",
                       {"requiredRuneSpeed No Swift and No round Up  NaN",
                        "resultingCombatSpeed      NaN", "requiredRuneSpeed Adjusted      NaN"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RuneConversion, RuneShareIsWhatTheBonusesLeave) {
    DiagnosticLines log;
    const RuneRequirement r =
        convertToRuneSpeed(RuneVariant::WithRoundUp, {184, 101, 0.15f, 0.24f, false}, log);
    // 184 - 101 - 101 × (0.15 + 0.24) = 43.61, the share before any rounding. The tolerance
    // absorbs float error in the fractions.
    EXPECT_NEAR(r.RuneShare, 43.61f, 1e-4f);
}

TEST(RuneConversion, VariantDependsOnlyOnTheBaseSpeed) {
    for (float base : MonsterRoster::WholeNoBaseSpeed) {
        EXPECT_EQ(runeVariantFor(base), RuneVariant::NoRoundUp) << base;
    }
    // Base speed 0 belongs here too: it is what a monster outside the roster gets, so that input
    // also has a defined variant.
    for (float base : {0.0f, 87.0f, 99.0f, 101.0f, 126.0f}) {
        EXPECT_EQ(runeVariantFor(base), RuneVariant::WithRoundUp) << base;
    }
}

// Typed into the unit's rune-speed field, the result gives exactly the required combat speed.
TEST(RuneConversion, ResultGivesTheRequiredCombatSpeed) {
    // The sweep covers 40 base speeds, 16 bonus pairs, both swift states and 171 targets, 218,880
    // conversions in all. It stops at the first mismatch and names the inputs that led to it.
    for (int base = 87; base <= 126; ++base) {
        for (float towerPercent : {0.0f, 1.0f, 7.0f, 15.0f}) {
            for (float leaderPercent : {0.0f, 10.0f, 24.0f, 33.0f}) {
                const float tower = towerFraction(towerPercent);
                // A leader percent of 0 is passed with the flag off, so the sweep includes sides
                // without a leader skill.
                const float leader = leaderFraction(leaderPercent > 0, leaderPercent);
                for (bool swift : {false, true}) {
                    for (int required = 150; required <= 320; ++required) {
                        const float b = static_cast<float>(base);
                        DiagnosticLines log;
                        const RuneRequirement r = convertToRuneSpeed(
                            runeVariantFor(b),
                            {static_cast<float>(required), b, tower, leader, swift}, log);
                        UnitSlot slot;
                        slot.baseSpeed = b;
                        // The result goes in unclamped, even when negative. Base 126 with 15 % and
                        // 33 % already passes 186 without runes, so a target of 150 needs a rune
                        // speed below 0 for the round trip to hold.
                        slot.runeSpeed = r.runeSpeedRequired;
                        slot.swiftSet = swift;
                        computeSlotCombatSpeed(slot, tower, leader);
                        // Exact comparison is intended: small whole numbers are represented
                        // exactly in a float, and being off by one is the very error the
                        // correction step removes.
                        ASSERT_EQ(slot.combatSpeed, static_cast<float>(required))
                            << "base " << base << " tower " << towerPercent << " leader "
                            << leaderPercent << " swift " << swift;
                    }
                }
            }
        }
    }
}

// Negative zero must not show a sign, and NaN must not reach the label. Both fail a "greater than
// zero" comparison, as does negative infinity, so they share the "0" text.
TEST(RuneRequirementText, ShowsOnlyResultsAboveZero) {
    EXPECT_EQ(runeRequirementText(44), "44");
    EXPECT_EQ(runeRequirementText(1), "1");
    EXPECT_EQ(runeRequirementText(0), "0");
    EXPECT_EQ(runeRequirementText(-0.0f), "0");
    EXPECT_EQ(runeRequirementText(-7), "0");
    EXPECT_EQ(runeRequirementText(kNaN), "0");
    EXPECT_EQ(runeRequirementText(-std::numeric_limits<float>::infinity()), "0");
}

RankingRecord playerRecord(SlotId slot, RosterIndex monster) {
    return RankingRecord(slot, 200, monster, 0, 1, 0, 0);
}

// The swift set is the one of the slot that holds the ranked unit, whatever its rank.
TEST(RuneRequirementInput, ReadsTheUnitsOwnSlot) {
    std::array<UnitSlot, kSlotCount> slots{};
    slots[index(SlotId::PB)].swiftSet = false;
    slots[index(SlotId::PC)].swiftSet = true;
    slots[index(SlotId::EPB)].swiftSet = true;
    SideSettings player;
    player.towerPercent = 15;
    player.useLeaderSkill = true;
    player.leaderPercent = 24;

    const RuneRequirementInput c =
        runeRequirementInput(playerRecord(SlotId::PC, 0), 184, slots, player);
    EXPECT_EQ(c.required, 184);
    EXPECT_EQ(c.baseSpeed, 99);  // Abellio
    EXPECT_EQ(c.tower, 0.15f);
    EXPECT_EQ(c.leader, 0.24f);
    EXPECT_TRUE(c.swiftSet);

    const RuneRequirementInput b =
        runeRequirementInput(playerRecord(SlotId::PB, 534), 184, slots, player);
    EXPECT_EQ(b.baseSpeed, 98);  // Zinc
    EXPECT_FALSE(b.swiftSet);
}

TEST(RuneRequirementInput, MonsterOutsideTheRosterHasBaseSpeedZero) {
    const std::array<UnitSlot, kSlotCount> slots{};
    const SideSettings player;
    EXPECT_EQ(runeRequirementInput(playerRecord(SlotId::PB, -1), 184, slots, player).baseSpeed, 0);
    EXPECT_EQ(runeRequirementInput(playerRecord(SlotId::PB, 535), 184, slots, player).baseSpeed, 0);
}

}  // namespace
}  // namespace kt
