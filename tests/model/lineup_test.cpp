#include "model/lineup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sample_lineups.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CheckedForScreen, ALineUpTheScreenCanShowPassesUnchanged) {
    const CheckedLineUp checked = checkedForScreen(test::sampleLineUp());
    EXPECT_EQ(checked.lineUp, test::sampleLineUp());
    EXPECT_THAT(checked.warnings, IsEmpty());
}

// One bad field per case: apply breaks it in the sample line-up, and screenTakes then turns that
// broken copy into the expected result.
struct OutOfRange {
    std::function<void(LineUp&)> apply;
    std::function<void(LineUp&)> screenTakes;  // what the screen's controls make of it
    std::string warning;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const OutOfRange& c, std::ostream* out) {
    *out << c.warning;
}

class CheckedForScreenOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(CheckedForScreenOutOfRange, FallsBackAsTheControlWouldAndNamesTheField) {
    LineUp given = test::sampleLineUp();
    GetParam().apply(given);
    // Starting from the broken copy means that the fields screenTakes leaves alone are compared
    // too, so an unrelated change made by the check would fail here.
    LineUp expected = given;
    GetParam().screenTakes(expected);

    const CheckedLineUp checked = checkedForScreen(given);
    EXPECT_EQ(checked.lineUp, expected);
    // ElementsAre with one entry also fails on a second warning.
    EXPECT_THAT(checked.warnings, ElementsAre(GetParam().warning));
}

// Roster indexes run from 0 to 534, so 535 is the first one past the end, and index 0 is Abellio.
// Bad percentages are not clamped to the nearest valid value: a tower of -1 gives 15 rather than
// 0, and a leader value of 25 gives 10.
INSTANTIATE_TEST_SUITE_P(
    Fields, CheckedForScreenOutOfRange,
    ::testing::Values(
        OutOfRange{[](LineUp& l) { l.slot(SlotId::PB).monster = 535; },
                   [](LineUp& l) { l.slot(SlotId::PB).monster = 0; },
                   "slots.PB.monster: 535 is not in the roster; the slot keeps Abellio"},
        OutOfRange{[](LineUp& l) { l.slot(SlotId::EPD).monster = -1; },
                   [](LineUp& l) { l.slot(SlotId::EPD).monster = 0; },
                   "slots.EPD.monster: -1 is not in the roster; the slot keeps Abellio"},
        // The field keeps the text as typed; its handler refuses it.
        OutOfRange{[](LineUp& l) { l.slot(SlotId::PC).runeSpeed = "12.5"; }, [](LineUp&) {},
                   "slots.PC.runeSpeed: \"12.5\" is not a whole number; the rune speed stays 0"},
        OutOfRange{[](LineUp& l) { l.side(Side::Player).towerPercent = 16; },
                   [](LineUp& l) { l.side(Side::Player).towerPercent = 15; },
                   "sides.player.tower: 16 % is outside 0 to 15; the tower keeps 15 %"},
        OutOfRange{[](LineUp& l) { l.side(Side::Enemy).towerPercent = -1; },
                   [](LineUp& l) { l.side(Side::Enemy).towerPercent = 15; },
                   "sides.enemy.tower: -1 % is outside 0 to 15; the tower keeps 15 %"},
        OutOfRange{[](LineUp& l) { l.side(Side::Enemy).leaderPercent = 25; },
                   [](LineUp& l) { l.side(Side::Enemy).leaderPercent = 10; },
                   "sides.enemy.leaderPercent: 25 % is not offered; the leader selector keeps "
                   "10 %"}));

struct NameCase {
    std::string name;
    std::string problem;  // empty when the name is fine
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class LineUpName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LineUpName, IsCheckedBeforeSaving) {
    EXPECT_EQ(lineUpNameProblem(GetParam().name), GetParam().problem) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, LineUpName,
    ::testing::Values(NameCase{"Arena | Tiana's team (2)", ""}, NameCase{"Équipe rapide", ""},
                      NameCase{std::string(40, 'x'), ""},
                      NameCase{std::string(41, 'x'), "a line-up name has at most 40 characters"},
                      // Forty two-byte letters are forty characters.
                      NameCase{[] {
                                   std::string s;
                                   for (int i = 0; i < 40; ++i) {
                                       s += "é";
                                   }
                                   return s;
                               }(),
                               ""},
                      NameCase{"", "a line-up needs a name"},
                      NameCase{" team", "a line-up name cannot begin or end with a blank"},
                      NameCase{"team ", "a line-up name cannot begin or end with a blank"},
                      NameCase{"two\nlines", "a line-up name cannot hold control characters"},
                      NameCase{"del\x7f", "a line-up name cannot hold control characters"},
                      NameCase{"csi \u009b31m", "a line-up name cannot hold control characters"},
                      NameCase{"next line\u0085", "a line-up name cannot hold control characters"},
                      NameCase{"\u202emaet",
                               "a line-up name cannot hold marks that change the "
                               "direction of its text"},
                      NameCase{"isolate \u2067x\u2069",
                               "a line-up name cannot hold marks that "
                               "change the direction of its text"},
                      NameCase{"mark\u200f",
                               "a line-up name cannot hold marks that change the "
                               "direction of its text"},
                      // Letters next to the marks' neighbours stay allowed.
                      NameCase{"\u00a0nbsp and \u2030 and \u0643", ""}));

}  // namespace
}  // namespace kt
