#include "analysis/tune_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/prediction.h"
#include "analysis/ranking.h"
#include "analysis/rune_requirement.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"
#include "support/tune_teams.h"

namespace kt {
namespace {

using namespace test;

// RUNE NEEDED for a ranked unit, as the screen shows it.
float runeNeeded(const Battle& b, int rank) {
    const std::vector<RankingRecord> ranking = rankSide(b, Side::Player);
    DiagnosticLines log;
    const LeadingUnits units = leadingUnits(ranking);
    const float leadReductionTicks = leadReduction(units[0], b.TickSize, log).leadReductionTicks;
    const float required =
        predictUnit(rank, units, b.TickSize, leadReductionTicks, log).minRequiredCombatSpeed;
    const RuneRequirementInput input = runeRequirementInput(
        ranking[static_cast<std::size_t>(rank - 1)], required, b.slots, b.side(Side::Player));
    return convertToRuneSpeed(runeVariantFor(input.baseSpeed), input, log).runeSpeedRequired;
}

const UnitTune& rankOf(const TuneRanges& tune, int rank) {
    return tune.units[static_cast<std::size_t>(rank - 2)];
}

// What the definition gives, value by value: each rune speed typed into a fresh copy, ranked
// and played from the start of the run.
TuneRange definedRange(const Battle& battle, TuneOpponent opponent, int rank, int upTo) {
    const RankedSlots order = rankedPlayerSlots(battle);
    const Battle base =
        opponent == TuneOpponent::Enemy ? battle : formulaOpponent(battle, order[0]);
    const SlotId slot = order[static_cast<std::size_t>(rank - 1)];
    std::vector<bool> works;
    for (int rune = 0; rune <= upTo; ++rune) {
        Battle b = base;
        b.slot(slot).runeSpeed = static_cast<float>(rune);
        updateCombatSpeeds(b);
        works.push_back(rankedPlayerSlots(b) == order && playOpening(runStartUp(b), order).holds);
    }
    TuneRange range;
    int top = upTo;
    while (top >= 0 && !works[static_cast<std::size_t>(top)]) {
        --top;
    }
    if (top < 0) {
        return range;
    }
    const auto worksAt = [&](int rune) {
        return rune >= 0 && works[static_cast<std::size_t>(rune)];
    };
    int lo = top;
    while (worksAt(lo - 1)) {
        --lo;
    }
    range.span = RuneSpan{lo, top};
    int belowTop = lo - 1;
    while (belowTop >= 0 && !worksAt(belowTop)) {
        --belowTop;
    }
    if (belowTop >= 0) {
        int belowLo = belowTop;
        while (worksAt(belowLo - 1)) {
            --belowLo;
        }
        range.below = RuneSpan{belowLo, belowTop};
        range.gap = RuneSpan{belowTop + 1, lo - 1};
    }
    return range;
}

// Unit 1 Tiana (246) boosts the team by 30, so against an enemy as fast as unit 1 the others
// need not match it. The team is typed as RUNE NEEDED suggests, and there it holds.
TEST(TuneRangesTest, RangeContainsRuneNeeded) {
    const Battle b =
        lineUp({{{kTiana, 150}, {kAbellio, 83}, {kAbigail, 79}, {kAcasis, 78}}}, kStandingEnemy);
    const TuneRanges tune = tuneRanges(b);
    const std::array<RuneSpan, 3> expected = {{{83, 147}, {79, 79}, {78, 78}}};
    for (int rank = 2; rank <= 4; ++rank) {
        const TuneRange& formula = rankOf(tune, rank).formula;
        ASSERT_TRUE(formula.span) << "rank " << rank << ": " << formula.reason;
        EXPECT_EQ(*formula.span, expected[static_cast<std::size_t>(rank - 2)]) << "rank " << rank;
        EXPECT_TRUE(formula.span->contains(static_cast<double>(runeNeeded(b, rank))));
    }
}

// Unit 1 stands in slot D. RUNE NEEDED gives unit 2 (slot A) unit 1's combat speed, 219; of two
// equally fast units the earlier slot ranks first, so typed that way slot A becomes unit 1 and
// the opening is lost. The range ends one below it.
TEST(TuneRangesTest, RuneNeededOutsideWhenItTiesUnitOneFromAnEarlierSlot) {
    const Battle b =
        lineUp({{{kAbigail, 60}, {kAbellio, 50}, {kAcasis, 40}, {kAbellio, 120}}}, kStandingEnemy);
    const TuneRanges tune = tuneRanges(b);
    const UnitTune& unit2 = rankOf(tune, 2);
    ASSERT_EQ(unit2.slot, SlotId::PA);
    EXPECT_EQ(runeNeeded(b, 2), 116);
    ASSERT_TRUE(unit2.enemy.span);
    EXPECT_EQ(unit2.enemy.span->hi, 115);
    EXPECT_FALSE(unit2.enemy.span->contains(116));
}

// The tie rule at the top of a range: level with the unit ahead still ranks behind it from a
// later slot, not from an earlier one.
TEST(TuneRangesTest, TieWithTheUnitAheadCountsOnlyFromALaterSlot) {
    // Unit 1 Abellio 120 (219) in slot B; unit 2 in slot A, unit 3 in slot C.
    const Battle b =
        lineUp({{{kAbigail, 60}, {kAbellio, 120}, {kAcasis, 40}, {kAbellio, 30}}}, kStandingEnemy);
    const TuneRanges tune = tuneRanges(b);
    ASSERT_TRUE(rankOf(tune, 2).enemy.span);
    EXPECT_EQ(rankOf(tune, 2).enemy.span->hi, 219 - 103 - 1);  // slot A must stay below 219
    ASSERT_TRUE(rankOf(tune, 3).enemy.span);
    EXPECT_EQ(rankOf(tune, 3).enemy.span->hi, 60 + 103 - 104);  // slot C may equal slot A
}

// Bernard's buff multiplies the unrounded speeds: at rune speed 149 Chiwu is level with
// Acasis (291) and ranks behind it from the later slot, but buffed it is the faster and moves
// first. Saying "not possible" there would hide the rune speeds below that do work: the range
// ends at 148 and says why.
TEST(TuneRangesTest, EndsBelowTheRankLimitWhenTheTopFails) {
    Battle b =
        lineUp({{{kBernard, 158, true}, {kAcasis, 147, true}, {kChiwu, 111, true}, {kAbigail, 90}}},
               kStandingEnemy);
    b.side(Side::Player).towerPercent = 14;
    b.side(Side::Player).useLeaderSkill = true;
    b.side(Side::Player).leaderPercent = 24;
    updateCombatSpeeds(b);
    const RankedSlots order = rankedPlayerSlots(b);
    const TuneRanges tune = tuneRanges(b);
    const TuneRange& unit3 = rankOf(tune, 3).formula;
    ASSERT_TRUE(unit3.span) << unit3.reason;
    EXPECT_EQ(*unit3.span, (RuneSpan{91, 148}));
    EXPECT_EQ(unit3.reason,
              "above 148: your unit 3 (Chiwu) moves at tick 23, before unit 2 (Acasis)");
    b.slot(SlotId::PC).runeSpeed = 149;
    updateCombatSpeeds(b);
    EXPECT_EQ(rankedPlayerSlots(b), order);
}

struct NotPossibleCase {
    const char* name;
    Team players;
    Team enemies;
    TuneOpponent opponent;
    int rank;
    const char* reason;
};

class TuneNotPossibleTest : public ::testing::TestWithParam<NotPossibleCase> {};

TEST_P(TuneNotPossibleTest, SaysWhy) {
    const NotPossibleCase& c = GetParam();
    const TuneRanges tune = tuneRanges(lineUp(c.players, c.enemies));
    const TuneRange& range = rankOf(tune, c.rank).against(c.opponent);
    EXPECT_FALSE(range.span);
    EXPECT_EQ(range.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TuneNotPossibleTest,
    ::testing::Values(
        // Without skills, an enemy as fast as unit 1 is ready right after it; only a unit level
        // with unit 1 moves first, and from slot A that would make it unit 1.
        NotPossibleCase{"FormulaEnemyBeforeAnySpeed",
                        {{{kAbigail, 60}, {kAbellio, 50}, {kAcasis, 40}, {kAbellio, 120}}},
                        kStandingEnemy,
                        TuneOpponent::Formula,
                        2,
                        "enemy Abellio moves at tick 32, before any speed of yours can"},
        NotPossibleCase{"EnemyFasterThanUnitOne",
                        {{{kAbellio, 60}, {kAbellio, 50}, {kAbellio, 40}, {kAbellio, 30}}},
                        {{{kEshir, 80}, {kAbellio, -200}, {kAbellio, -200}, {kAbellio, -200}}},
                        TuneOpponent::Enemy,
                        3,
                        "unit 1 (Abellio) is the one that fails: enemy Eshir moves before it, at "
                        "tick 35; tune unit 1 first, it is 36 short"},
        // Unit 3 as typed is too slow: whatever unit 2 does, the enemy comes first.
        NotPossibleCase{"LaterUnitTooSlow",
                        {{{kAbellio, 100}, {kAbellio, 90}, {kAbellio, 0}, {kAbellio, 0}}},
                        {{{kAbellio, 60}, {kAbellio, -200}, {kAbellio, -200}, {kAbellio, -200}}},
                        TuneOpponent::Enemy,
                        2,
                        "unit 3 (Abellio) is the one that fails: enemy Abellio moves before it, at "
                        "tick 42; tune unit 3 first"},
        NotPossibleCase{"AheadEvenAtZero",
                        {{{kAbellio, 10}, {kAbellio, 0}, {kAcasis, -10}, {kAbellio, -20}}},
                        kStandingEnemy,
                        TuneOpponent::Enemy,
                        3,
                        "even at rune speed 0 it ranks ahead of unit 2 (Abellio)"}),
    [](const auto& test) { return std::string(test.param.name); });

struct SkillTeamCase {
    const char* name;
    Team players;
    Team enemies;
    bool realTimeArena;
};

class TuneSkillTeamTest : public ::testing::TestWithParam<SkillTeamCase> {};

// Cuts, boosts and buffs of units 1-3 change who is ready when; the search must find exactly
// the rune speeds that playing each value from the start finds.
TEST_P(TuneSkillTeamTest, MatchesPlayingEveryRuneSpeed) {
    const SkillTeamCase& c = GetParam();
    const Battle b = lineUp(c.players, c.enemies, c.realTimeArena);
    const TuneRanges tune = tuneRanges(b);
    int spans = 0;
    for (const UnitTune& unit : tune.units) {
        for (TuneOpponent opponent : {TuneOpponent::Enemy, TuneOpponent::Formula}) {
            const TuneRange& found = unit.against(opponent);
            const TuneRange defined = definedRange(b, opponent, unit.rank, 300);
            const auto label = "rank " + std::to_string(unit.rank) +
                               (opponent == TuneOpponent::Enemy ? " vs enemy" : " vs formula");
            EXPECT_EQ(found.span, defined.span) << label << ": " << found.reason;
            EXPECT_EQ(found.gap, defined.gap) << label;
            EXPECT_EQ(found.below, defined.below) << label;
            spans += found.span ? 1 : 0;
        }
    }
    EXPECT_GT(spans, 0) << "the team should be tunable somewhere";
}

INSTANTIATE_TEST_SUITE_P(
    Teams, TuneSkillTeamTest,
    ::testing::Values(
        SkillTeamCase{"BoostFirst",
                      {{{kTiana, 150}, {kAbellio, 83}, {kAbigail, 79}, {kAcasis, 78}}},
                      {{{kAbellio, 80}, {kAbellio, 70}, {kAbellio, 60}, {kAbellio, 50}}},
                      true},
        SkillTeamCase{"CutFirstArena",
                      {{{kChiwu, 150}, {kAbellio, 131}, {kAbigail, 127}, {kAcasis, 126}}},
                      {{{kAbellio, 110}, {kAbellio, 70}, {kAbellio, 60}, {kAbellio, 50}}},
                      false},
        SkillTeamCase{"BuffFirst",
                      {{{kBernard, 150}, {kAbellio, 78}, {kAbigail, 74}, {kAcasis, 73}}},
                      {{{kAbellio, 75}, {kAbellio, 70}, {kAbellio, 60}, {kAbellio, 50}}},
                      true},
        SkillTeamCase{"BoostSecondCutThird",
                      {{{kVerdehile, 160}, {kKabilla, 90}, {kTriton, 60, true}, {kAbellio, 50}}},
                      {{{kAbellio, 100}, {kEshir, 40}, {kAbellio, 60}, {kAbellio, 50}}},
                      true},
        SkillTeamCase{"BuffSecondArena",
                      {{{kFrigate, 150}, {kEshir, 110, true}, {kBastet, 90}, {kAbellio, 70}}},
                      {{{kAbellio, 100}, {kChiwu, 90}, {kAbellio, 60}, {kAbellio, 50}}},
                      false},
        SkillTeamCase{"BuffThird",
                      {{{kKabilla, 140}, {kAbellio, 100}, {kBernard, 80}, {kAbigail, 60}}},
                      {{{kAbellio, 90}, {kAbellio, 70}, {kTriton, 40}, {kAbellio, 50}}},
                      true}),
    [](const auto& test) { return std::string(test.param.name); });

// Unit 1 against the entered enemy: whether it moves first, and from which rune speed.
TEST(TuneUnitOneTest, MovesFirstFromTheLeastRuneSpeedThatOutpacesEveryone) {
    // Eshir 115 + 80 = 195; unit 2 Abigail 103 + 60 = 163. Abellio needs 96 to be level with
    // Eshir, and a player unit level with an enemy moves first.
    const Battle behind = lineUp({{{kAbellio, 90}, {kAbigail, 60}, {kAcasis, 40}, {kAbellio, 30}}},
                                 {{{kEshir, 80}, {kAbellio, 0}, {kAbellio, 0}, {kAbellio, 0}}});
    const UnitOneTune slow = tuneRanges(behind).unit1;
    EXPECT_EQ(slow.slot, SlotId::PA);
    EXPECT_FALSE(slow.movesFirst);
    EXPECT_EQ(slow.least, 96);

    // In slot B, level with slot A's unit is not enough: slot A would move first.
    const Battle ahead = lineUp({{{kAbigail, 60}, {kAbellio, 100}, {kAcasis, 40}, {kAbellio, 30}}},
                                {{{kAbellio, 0}, {kAbellio, 0}, {kAbellio, 0}, {kAbellio, 0}}});
    const UnitOneTune fast = tuneRanges(ahead).unit1;
    EXPECT_EQ(fast.slot, SlotId::PB);
    EXPECT_TRUE(fast.movesFirst);
    EXPECT_EQ(fast.least, 103 + 60 - 99 + 1);
}

// The ranges describe the set-up: searched in the middle of a run they are the same.
TEST(TuneRangesTest, ARunInProgressDoesNotChangeThem) {
    Battle b = lineUp({{{kTiana, 150}, {kAbellio, 83}, {kAbigail, 79}, {kAcasis, 78}}},
                      {{{kAbellio, 80}, {kAbellio, 70}, {kAbellio, 60}, {kAbellio, 50}}});
    const TuneRanges before = tuneRanges(b);
    startRun(b);
    while (playStartUpFrame(b)) {
    }
    playTurn(b);
    const TuneRanges during = tuneRanges(b);
    ASSERT_EQ(during.units.size(), before.units.size());
    for (std::size_t k = 0; k < before.units.size(); ++k) {
        EXPECT_EQ(during.units[k].enemy, before.units[k].enemy);
        EXPECT_EQ(during.units[k].formula, before.units[k].formula);
    }
    EXPECT_EQ(during.unit1.least, before.unit1.least);
}

}  // namespace
}  // namespace kt
