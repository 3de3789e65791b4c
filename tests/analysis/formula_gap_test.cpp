#include "analysis/formula_gap.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/tune_ranges.h"
#include "support/tune_teams.h"

namespace kt {
namespace {

using namespace test;

// Unit 1 Chiwu cuts the enemy's bars (formula ranges: unit 2 95–114, unit 3 73–85, unit 4 4–91).
const Team kCutTeam = {{{kChiwu, 110}, {kGanymede, 80}, {kTablo, 60}, {kAbellio, 100}}};
// Four units level with each other and with the formula's enemy, so that plain turns are on
// time too; each range is 120 alone.
const Team kLevelTeam = {{{kAbellio, 120}, {kAbellio, 120}, {kAbellio, 120}, {kAbellio, 120}}};
// Unit 1 Tiana boosts the team (formula ranges: unit 2 83–147, unit 3 79, unit 4 78).
const Team kBoostTeam = {{{kTiana, 150}, {kAbellio, 83}, {kAbigail, 79}, {kAcasis, 78}}};
// Tablo's skill after Chiwu's leaves no opening against the formula's enemy.
const Team kNoOpeningTeam = {{{kChiwu, 120}, {kTablo, 80}, {kAbellio, 60}, {kAbellio, 20}}};

struct GapCase {
    const char* name;
    Team players;
    int rank;
    const char* runeNeeded;  // RUNE NEEDED as shown
    const char* gap;
};

class FormulaGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(FormulaGapTest, SaysWhyTheRangeStartsElsewhere) {
    const GapCase& c = GetParam();
    const Battle b = lineUp(c.players, kStandingEnemy);
    const TuneRanges tune = tuneRanges(b);
    EXPECT_EQ(formulaGapText(b, tune.units[static_cast<std::size_t>(c.rank - 2)], c.runeNeeded),
              c.gap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaGapTest,
    ::testing::Values(
        GapCase{"Agrees", kBoostTeam, 3, "79", ""},
        GapCase{"NoRangeHasItsOwnReason", kNoOpeningTeam, 3, "50", ""},
        GapCase{"NoWholeAnswer", kCutTeam, 3, "Infinity", ""},
        GapCase{"ASkillMakesLessEnough", kCutTeam, 3, "79",
                "the formula asks 79; 73 is enough here because Chiwu's skill cuts the enemy's "
                "bars"},
        GapCase{"TheTicksMakeLessEnough", kLevelTeam, 4, "125",
                "the formula asks 125; 120 is enough here: played tick by tick, it first fails at "
                "119, where enemy Abellio moves at tick 34, before your unit 4 (Abellio)"},
        GapCase{"TheRankEndsWhatIsEnough", kLevelTeam, 2, "125",
                "the formula asks 125; 120 is enough here: played tick by tick, the opening holds "
                "down to 120, and below that it ranks behind unit 3 (Abellio)"},
        GapCase{"TheRankNeedsMore", kCutTeam, 2, "79",
                "the formula asks 79; 95 is needed here: below 95 it ranks behind unit 3 "
                "(Ganymede)"},
        GapCase{"AnEnemyMoveNeedsMore", kBoostTeam, 4, "70",
                "the formula asks 70; 78 is needed here: at 77 enemy Tiana moves at tick 31, "
                "before your unit 4 (Acasis)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Each ranked unit takes RUNE NEEDED from its own position.
TEST(FormulaGapsTest, EachUnitReadsItsOwnAnswer) {
    const Battle b = lineUp(kCutTeam, kStandingEnemy);
    TuneRanges tune = tuneRanges(b);
    explainFormulaGaps(b, {95, 79, 4}, tune);
    EXPECT_EQ(tune.units[0].formulaGap, "");
    EXPECT_EQ(tune.units[1].formulaGap,
              "the formula asks 79; 73 is enough here because Chiwu's skill cuts the enemy's bars");
    EXPECT_EQ(tune.units[2].formulaGap, "");
}

}  // namespace
}  // namespace kt
