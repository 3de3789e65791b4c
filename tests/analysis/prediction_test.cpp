#include "analysis/prediction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/roster.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kRta = 0.015f;
// Bigger ticks mean fewer of them: at 250 a tick gives 17.5, so 6 fill the bar, against 27 with
// kRta.
constexpr float kArena = 0.07f;

// Roster indices of the monsters the cases use; Abellio has no skill.
constexpr RosterIndex kPlain = 0;
// These numbers index the roster's arrays, so reordering the roster would give the cases other
// monsters' skills.
constexpr RosterIndex kBernard = 52;
// Reduces by 15, which the totals below count as positive 15.
constexpr RosterIndex kChiwu = 84;
constexpr RosterIndex kFrigate = 152;
constexpr RosterIndex kKabilla = 241;
constexpr RosterIndex kTiana = 482;
constexpr RosterIndex kTriton = 493;
constexpr RosterIndex kVerdehile = 503;

RankingRecord record(RosterIndex monster, int combatSpeed) {
    const MonsterRoster& r = roster();
    const auto m = static_cast<std::size_t>(monster);
    return RankingRecord(SlotId::PA, combatSpeed, monster, r.SkillArray[m], r.BuffArray[m], 0,
                         r.SkillArrayIncluding100PurgeAsPositive[m]);
}

// Units 1-3 of a ranking; unit 4 is never read, so it is left out.
LeadingUnits lineUp(RosterIndex unit1, int speed1, RosterIndex unit2 = kPlain,
                    RosterIndex unit3 = kPlain) {
    // All three get unit 1's speed, so units 2 and 3 can differ from unit 1 only by their monster.
    return leadingUnits({record(unit1, speed1), record(unit2, speed1), record(unit3, speed1)});
}

// Cases fill the fields by position, and swapping unit with M, or two of the expected numbers,
// would still compile. M, C, N, E and A are expected values, in the order in which the test
// compares them. The name becomes part of the test's name, so it must be unique in its table and
// hold only letters, digits and underscores.
struct PredictionCase {
    const char* name;
    float tickSize;
    RosterIndex unit1;
    int speed1;
    RosterIndex unit2;
    RosterIndex unit3;
    int unit;
    float M;
    float C;
    // Without a reducer this is M plus the ticks that fill the bar at unit 1's speed: 3 + 34 = 37
    // at 200.
    float N;
    // Unit 1's gain over N ticks, as in 30 x 3.75 = 112.5. In the table 0.001 comes on top
    // wherever the unit just ahead has a skill, hence 112.501 for the unit behind Tiana.
    float E;
    float A;
    // Without a speed buff this is (E - A) / (N x tickSize) rounded up: (112.5 - 30) / (30 x
    // 0.015) = 183.3 gives 184.
    float result;
};

class PredictionTest : public ::testing::TestWithParam<PredictionCase> {};

TEST_P(PredictionTest, GivesTheCountsAndTheRequiredSpeed) {
    const PredictionCase& c = GetParam();
    const LeadingUnits units = lineUp(c.unit1, c.speed1, c.unit2, c.unit3);
    DiagnosticLines log;
    const float leadReductionTicks = leadReduction(units[0], c.tickSize, log).leadReductionTicks;
    const UnitPrediction p = predictUnit(c.unit, units, c.tickSize, leadReductionTicks, log);
    EXPECT_EQ(p.parameters.tickCountModifier, c.M);
    EXPECT_EQ(p.tickCorrection, c.C);
    EXPECT_EQ(p.NumberOfTicks, c.N);
    EXPECT_EQ(p.maxEnemyBar, c.E);
    EXPECT_EQ(p.totalBarBoost, c.A);
    EXPECT_EQ(p.minRequiredCombatSpeed, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PredictionTest,
    ::testing::Values(
        // No skills, unit 1 at 200: every unit needs unit 1's speed.
        PredictionCase{"plain200_unit2", kRta, kPlain, 200, kPlain, kPlain, 2, 3, 0, 37, 111, 0,
                       200},
        PredictionCase{"plain200_unit3", kRta, kPlain, 200, kPlain, kPlain, 3, 3, 0, 37, 111, 0,
                       200},
        PredictionCase{"plain200_unit4", kRta, kPlain, 200, kPlain, kPlain, 4, 3, 0, 37, 111, 0,
                       200},
        // N x T x S1 is (N x T) x S1: grouping T x S1 first would give 125 here.
        PredictionCase{"plain124_unit2", kRta, kPlain, 124, kPlain, kPlain, 2, 3, 0, 57, 106.02f, 0,
                       124},
        // Tiana's boost counts for all three; only unit 2's margin unit has a skill.
        PredictionCase{"tiana250_unit2", kRta, kTiana, 250, kPlain, kPlain, 2, 3, 0, 30, 112.501f,
                       30, 184},
        PredictionCase{"tiana250_unit3", kRta, kTiana, 250, kPlain, kPlain, 3, 3, 0, 30, 112.5f, 30,
                       184},
        PredictionCase{"tiana250_unit4", kRta, kTiana, 250, kPlain, kPlain, 4, 3, 0, 30, 112.5f, 30,
                       184},
        // Unit 2 with its own skill counts only unit 1's boost and one extra tick.
        PredictionCase{"tiana300kabilla_unit2", kRta, kTiana, 300, kKabilla, kPlain, 2, 1, 0, 24,
                       108.00099f, 30, 217},
        PredictionCase{"tiana300kabilla_unit3", kRta, kTiana, 300, kKabilla, kPlain, 3, 3, 0, 26,
                       117.00099f, 60, 147},
        PredictionCase{"tiana300kabilla_unit4", kRta, kTiana, 300, kKabilla, kPlain, 4, 3, 0, 26,
                       116.99999f, 60, 147},
        // Arena: the correction still compares 15 with 250 x 0.015, not 250 x 0.07.
        PredictionCase{"chiwu250arena_unit2", kArena, kChiwu, 250, kPlain, kPlain, 2, 3, 1, 9,
                       157.501f, 15, 227},
        PredictionCase{"chiwu250arena_unit3", kArena, kChiwu, 250, kPlain, kPlain, 3, 3, 1, 9,
                       157.5f, 15, 227},
        PredictionCase{"chiwu250arena_unit4", kArena, kChiwu, 250, kPlain, kPlain, 4, 3, 1, 9,
                       157.5f, 15, 227},
        // Bernard's speed buff covers all three counted ticks.
        PredictionCase{"bernard240_unit2", kRta, kBernard, 240, kPlain, kPlain, 2, 3, 0, 31,
                       111.601f, 34.5f, 162},
        PredictionCase{"bernard240_unit4", kRta, kBernard, 240, kPlain, kPlain, 4, 3, 0, 31, 111.6f,
                       34.5f, 162},
        // The counted boosts stop at a full bar.
        PredictionCase{"boostsCapped_unit4", kRta, kFrigate, 300, kVerdehile, kKabilla, 4, 3, 0, 26,
                       117.00099f, 100, 44}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(leadReductionTicks, CountsTheTicksUnitOnesReductionSaves) {
    DiagnosticLines log;
    const LeadReduction r = leadReduction(lineUp(kChiwu, 100)[0], kRta, log);
    EXPECT_EQ(r.PurgedTicks, 77);
    EXPECT_EQ(r.SlowedSpeed, 88);
    EXPECT_EQ(r.SlowedTicks, 76);
    EXPECT_EQ(r.leadReductionTicks, 1);
    EXPECT_THAT(log, ElementsAre("VariableB   1"));
}

TEST(leadReductionTicks, IsZeroWithoutAReducingUnitOne) {
    for (RosterIndex monster : {kPlain, kTiana, kBernard}) {
        DiagnosticLines log;
        EXPECT_EQ(leadReduction(lineUp(monster, 100)[0], kRta, log).leadReductionTicks, 0);
        EXPECT_THAT(log, ElementsAre("VariableB   0"));
    }
    DiagnosticLines log;
    EXPECT_EQ(leadReduction(lineUp(kChiwu, 250)[0], kArena, log).leadReductionTicks, 0);
}

// M, w2 and w3 are compared with NumberOfTicksModefier, IncludeUnit2 and IncludeUnit3. A weight of
// 0 leaves that unit's skill out: behind Tiana and Kabilla, unit 2 has w2 = 0 and a total of 30,
// unit 3 has w2 = 1 and a total of 60.
struct ParameterCase {
    const char* name;
    RosterIndex unit2;
    RosterIndex unit3;
    int unit;
    float M;
    float w2;
    float w3;
    CorrectionRule rule;
};

class ParameterTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterTest, FollowsTheSkillsOfUnitsTwoAndThree) {
    const ParameterCase& c = GetParam();
    const PredictionParameters p =
        predictionParameters(c.unit, lineUp(kPlain, 200, c.unit2, c.unit3));
    EXPECT_EQ(p.tickCountModifier, c.M);
    EXPECT_EQ(p.IncludeUnit2, c.w2);
    EXPECT_EQ(p.IncludeUnit3, c.w3);
    EXPECT_EQ(p.rule, c.rule);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterTest,
    ::testing::Values(ParameterCase{"unit2_own", kKabilla, kTiana, 2, 1, 0, 0,
                                    CorrectionRule::Unit1Reduces},
                      ParameterCase{"unit2_nextHas", kPlain, kTiana, 2, 2, 1, 0,
                                    CorrectionRule::NetReductionOfUnits1And2},
                      ParameterCase{"unit2_none", kPlain, kPlain, 2, 3, 1, 1,
                                    CorrectionRule::NetReductionOfUnits1To3},
                      ParameterCase{"unit3_own", kPlain, kChiwu, 3, 2, 1, 0,
                                    CorrectionRule::ReducersAmongUnits1And2},
                      ParameterCase{"unit3_ignoresUnit2", kKabilla, kChiwu, 3, 2, 1, 0,
                                    CorrectionRule::ReducersAmongUnits1And2},
                      ParameterCase{"unit3_none", kKabilla, kPlain, 3, 3, 1, 1,
                                    CorrectionRule::ReducersAmongUnits1To3},
                      ParameterCase{"unit4_always", kKabilla, kChiwu, 4, 3, 1, 1,
                                    CorrectionRule::ReducersAmongUnits1To3ForLastUnit}),
    [](const auto& test) { return std::string(test.param.name); });

// The rule is given directly, not chosen from the skills, so a case may pair it with a line-up for
// which predictionParameters picks another. An empty log means that no line may be written.
struct CorrectionCase {
    const char* name;
    RosterIndex unit1;
    int speed1;
    RosterIndex unit2;
    RosterIndex unit3;
    CorrectionRule rule;
    float C;
    std::vector<std::string> log;
};

class CorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectionTest, TakesTicksOffForReductions) {
    const CorrectionCase& c = GetParam();
    DiagnosticLines log;
    // The call fills the log, so it must come before the log is compared. It takes no tick size:
    // the reduction is weighed against 0.015 of the speed in either mode.
    EXPECT_EQ(tickCountCorrection(c.rule, lineUp(c.unit1, c.speed1, c.unit2, c.unit3), log), c.C);
    EXPECT_EQ(log, c.log);
}

// The log is compared to the letter, so the lengths matter. For ReducersAmongUnits1To3, a lone
// reducer with no other skills logs kY, and two reducers log kY and then kZ.
const std::string kY = "YYYYYYYYYYYYYYYYYYYYYYYYYY";
const std::string kX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";
// For the last unit, two reducers log this line without kY ahead of it.
const std::string kZ = "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ";

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionTest,
    ::testing::Values(CorrectionCase{"unit1Reduces_reducingUnit1",
                                     kChiwu,
                                     2000,
                                     kKabilla,
                                     kPlain,
                                     CorrectionRule::Unit1Reduces,
                                     1,
                                     {}},
                      CorrectionCase{"unit1Reduces_boostingUnit1",
                                     kTiana,
                                     200,
                                     kKabilla,
                                     kPlain,
                                     CorrectionRule::Unit1Reduces,
                                     0,
                                     {}},
                      // 15 against 250 x 0.015 = 3.75, then against 1000 x 0.015 = 15 (not above).
                      CorrectionCase{"netOfUnits1And2_purgeWins",
                                     kChiwu,
                                     250,
                                     kPlain,
                                     kTiana,
                                     CorrectionRule::NetReductionOfUnits1And2,
                                     1,
                                     {}},
                      CorrectionCase{"netOfUnits1And2_purgeEqualsGain",
                                     kChiwu,
                                     1000,
                                     kPlain,
                                     kTiana,
                                     CorrectionRule::NetReductionOfUnits1And2,
                                     0,
                                     {}},
                      CorrectionCase{"netOfUnits1To3_boostOutweighs",
                                     kChiwu,
                                     250,
                                     kPlain,
                                     kPlain,
                                     CorrectionRule::NetReductionOfUnits1To3,
                                     1,
                                     {}},
                      CorrectionCase{"netOfUnits1To3_unit3Counts",
                                     kChiwu,
                                     250,
                                     kPlain,
                                     kKabilla,
                                     CorrectionRule::NetReductionOfUnits1To3,
                                     0,
                                     {}},
                      CorrectionCase{"reducersOf1And2_twoReducers",
                                     kChiwu,
                                     250,
                                     kTriton,
                                     kKabilla,
                                     CorrectionRule::ReducersAmongUnits1And2,
                                     2,
                                     {}},
                      CorrectionCase{"reducersOf1And2_oneReducer",
                                     kPlain,
                                     250,
                                     kTriton,
                                     kKabilla,
                                     CorrectionRule::ReducersAmongUnits1And2,
                                     1,
                                     {}},
                      CorrectionCase{"reducersOf1To3_twoReducers",
                                     kChiwu,
                                     250,
                                     kTriton,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3,
                                     2,
                                     {kY, kZ}},
                      CorrectionCase{"reducersOf1To3_oneReducer",
                                     kChiwu,
                                     250,
                                     kPlain,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3,
                                     1,
                                     {kY}},
                      CorrectionCase{"reducersOf1To3_noReduction",
                                     kPlain,
                                     250,
                                     kPlain,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3,
                                     0,
                                     {}},
                      CorrectionCase{"lastUnit_threeReducers",
                                     kChiwu,
                                     250,
                                     kTriton,
                                     kChiwu,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     3,
                                     {kX}},
                      CorrectionCase{"lastUnit_twoReducers",
                                     kChiwu,
                                     250,
                                     kTriton,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     2,
                                     {kZ}},
                      // A boosting unit 1 ahead of a reducing unit 2.
                      CorrectionCase{"boostAheadOfReducer_reducersOf1And2",
                                     kTiana,
                                     250,
                                     kChiwu,
                                     kKabilla,
                                     CorrectionRule::ReducersAmongUnits1And2,
                                     2,
                                     {}},
                      CorrectionCase{"boostAheadOfReducer_reducersOf1To3",
                                     kTiana,
                                     250,
                                     kChiwu,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3,
                                     2,
                                     {}},
                      // A reducing unit 1 ahead of a boosting unit 2.
                      CorrectionCase{"reducerAheadOfBooster_reducersOf1To3",
                                     kChiwu,
                                     250,
                                     kTiana,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3,
                                     1,
                                     {}},
                      CorrectionCase{"reducerAheadOfBooster_lastUnit",
                                     kChiwu,
                                     250,
                                     kKabilla,
                                     kPlain,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     1,
                                     {}},
                      // For the last unit only: three skilled units, unit 3 reducing.
                      CorrectionCase{"threeSkilled_lastUnit",
                                     kTiana,
                                     250,
                                     kKabilla,
                                     kChiwu,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     3,
                                     {}},
                      CorrectionCase{"threeSkilled_notForReducersOf1And2",
                                     kTiana,
                                     250,
                                     kKabilla,
                                     kChiwu,
                                     CorrectionRule::ReducersAmongUnits1And2,
                                     0,
                                     {}},
                      CorrectionCase{"threeSkilled_afterReducerAheadOfBooster",
                                     kChiwu,
                                     250,
                                     kKabilla,
                                     kTriton,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     3,
                                     {kZ}},
                      CorrectionCase{"threeSkilled_needsReducingUnit3",
                                     kTiana,
                                     250,
                                     kChiwu,
                                     kKabilla,
                                     CorrectionRule::ReducersAmongUnits1To3ForLastUnit,
                                     2,
                                     {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Spaces are part of the expected text, including the one that starts unit 2's line. The line-up
// has no reducer, so no reduction lines appear in any log.
TEST(PredictionLog, EachUnitWritesItsOwnLines) {
    const LeadingUnits units = lineUp(kTiana, 250);
    DiagnosticLines unit2;
    DiagnosticLines unit3;
    DiagnosticLines unit4;
    predictUnit(2, units, kRta, 0, unit2);
    predictUnit(3, units, kRta, 0, unit3);
    predictUnit(4, units, kRta, 0, unit4);
    EXPECT_THAT(unit2, ElementsAre(" MaxPossibleEnemeyATB p2B   112.501"));
    EXPECT_THAT(unit3, ElementsAre("NumberOfSticksDifferenceCorrection    0",
                                   "NumberOfTicksModefier   3", "NumberOfTicks   30",
                                   "MaxPossibleEnemeyATB    112.5", "tottalATBMag   30"));
    EXPECT_THAT(unit4, IsEmpty());
}

// Unit 3 has no skill here, so its rule counts the reducers among units 1 to 3: Chiwu and Triton,
// hence kY, kZ and a correction of 2.
TEST(PredictionLog, ReductionLinesComeBeforeTheCounts) {
    DiagnosticLines log;
    predictUnit(3, lineUp(kChiwu, 250, kTriton), kRta, 0, log);
    // ASSERT ends the test here, since indexing a shorter log would read past its end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], kY);
    EXPECT_EQ(log[1], kZ);
    EXPECT_EQ(log[2], "NumberOfSticksDifferenceCorrection    2");
}

TEST(Prediction, UnitOneAtZeroGivesNoNumber) {
    const LeadingUnits units = lineUp(kChiwu, 0);
    DiagnosticLines log;
    const float leadReductionTicks = leadReduction(units[0], kRta, log).leadReductionTicks;
    EXPECT_TRUE(std::isnan(leadReductionTicks));
    for (int unit = 2; unit <= 4; ++unit) {
        EXPECT_TRUE(std::isnan(
            predictUnit(unit, units, kRta, leadReductionTicks, log).minRequiredCombatSpeed))
            << "unit " << unit;
    }
    for (int unit = 2; unit <= 4; ++unit) {
        const float r = predictUnit(unit, lineUp(kPlain, 0), kRta, 0, log).minRequiredCombatSpeed;
        EXPECT_FALSE(r > 0) << "unit " << unit;
    }
}

TEST(Prediction, ShortRankingCountsMissingUnitsAsPlain) {
    const LeadingUnits units = leadingUnits({record(kTiana, 250)});
    EXPECT_EQ(units[1].atbMag, 0);
    EXPECT_EQ(units[2].sbMulti, 1);
    DiagnosticLines log;
    EXPECT_EQ(predictUnit(2, units, kRta, 0, log).minRequiredCombatSpeed, 184);
}

}  // namespace
}  // namespace kt
