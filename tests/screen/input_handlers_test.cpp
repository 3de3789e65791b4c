/*
 * Follows edits from the controls through their handlers to the computed speeds, the shown texts
 * and the order of the rows. It runs on a CalculatorSession of its own. Combat speed is base speed
 * plus rune speed plus percentage bonuses on the base; combatSpeed holds it rounded up, while
 * combatSpeedOriginal keeps the fraction.
 */
#include <gtest/gtest.h>

#include "screen/calculator_session.h"

namespace kt {
namespace {

// The session must be declared first, since the two references after it are bound to its parts in
// the order of declaration.
class InputHandlersTest : public ::testing::Test {
  protected:
    CalculatorSession session;
    KeltoTicks& kt = session.calculator();
    ScreenControls& c = session.screen().controls;
    void SetUp() override { session.start(); }
};

struct RuneCase {
    const char* text;
    float rune;  // expected rune speed after typing, starting from 50
};

class RuneSpeedParsing : public InputHandlersTest,
                         public ::testing::WithParamInterface<RuneCase> {};

TEST_P(RuneSpeedParsing, AcceptsWholeNumbersAndKeepsTheOldValueOtherwise) {
    TextInput& input = *c.slot(SlotId::PC).runeSpeedInput;
    // Gives the field a known earlier value, so that a refused text can be seen to leave 50 in
    // place.
    input.setText("50");
    input.setText(GetParam().text);
    EXPECT_EQ(kt.slot(SlotId::PC).runeSpeed, GetParam().rune) << '"' << GetParam().text << '"';
    // The roster's first monster: 99 base and the 15 % tower add 113.85.
    EXPECT_EQ(c.slot(SlotId::PC).combatSpeedText->text(),
              std::to_string(static_cast<int>(GetParam().rune) + 114));
}

// An empty field counts as 0, unlike a lone sign, which is refused. 123456789012 is all digits but
// does not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, RuneSpeedParsing,
                         ::testing::Values(RuneCase{"", 0}, RuneCase{"-5", -5},
                                           RuneCase{" 77 ", 77}, RuneCase{"+3", 3},
                                           RuneCase{"-", 50}, RuneCase{"12.5", 50},
                                           RuneCase{"123456789012", 50}, RuneCase{"abc", 50}));

TEST_F(InputHandlersTest, ChoosingAMonsterSetsItsBaseSpeedWithTheStartTower) {
    c.slot(SlotId::PB).dropdown->setValue(137);  // Erwin, 101
    EXPECT_EQ(kt.slot(SlotId::PB).baseSpeed, 101.0f);
    EXPECT_EQ(c.slot(SlotId::PB).baseSpeedText->text(), "101");
    EXPECT_EQ(c.slot(SlotId::PB).combatSpeedText->text(), "117");  // 101 + 15.15
}

TEST_F(InputHandlersTest, TheShownMonsterCountsFromTheStartAndChoosingItAgainChangesNothing) {
    EXPECT_EQ(kt.slot(SlotId::PA).baseSpeed, 99.0f);  // Abellio, the roster's first
    c.slot(SlotId::PA).dropdown->setValue(0);
    EXPECT_EQ(kt.slot(SlotId::PA).baseSpeed, 99.0f);
    EXPECT_EQ(c.slot(SlotId::PA).combatSpeedText->text(), "114");
}

TEST_F(InputHandlersTest, LeaderSkillCountsOnlyWhileOn) {
    SideControls& side = c.side(Side::Player);
    c.slot(SlotId::PA).dropdown->setValue(137);  // 101
    c.slot(SlotId::PA).runeSpeedInput->setText("100");
    side.leaderDropdown->setValue(4);  // 24 % while off: no change
    // 101 + 100 + 15.15 from the 15 % tower is 216.15, rounded up to 217.
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeed, 217.0f);
    side.leaderToggle->setOn(true);
    EXPECT_TRUE(side.leaderDropdown->shown());
    // The choice made while the skill was off now counts without being repeated. 24 % applies to
    // the base only: 216.15 + 24.24 = 240.39, rounded up to 241.
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeed, 241.0f);
    EXPECT_EQ(c.slot(SlotId::PA).combatSpeedText->text(), "241");
    side.leaderToggle->setOn(false);
    EXPECT_FALSE(side.leaderDropdown->shown());
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeed, 217.0f);
    side.leaderToggle->setOn(true);
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeed, 241.0f);
}

TEST_F(InputHandlersTest, TowerZeroRemovesTheBonusAndOneCountsAsOnePercent) {
    c.slot(SlotId::EPA).dropdown->setValue(137);  // 101
    c.side(Side::Enemy).towerDropdown->setValue(1);
    // The unrounded speed of 102.01 is compared here; the text below shows it rounded up to 103.
    EXPECT_EQ(kt.slot(SlotId::EPA).combatSpeedOriginal, 101.0f + 1.01f);
    EXPECT_EQ(c.slot(SlotId::EPA).combatSpeedText->text(), "103");
    c.side(Side::Enemy).towerDropdown->setValue(0);
    EXPECT_EQ(kt.slot(SlotId::EPA).combatSpeed, 101.0f);
}

TEST_F(InputHandlersTest, AnEnemyEditReranksOnlyTheEnemySide) {
    c.slot(SlotId::PD).runeSpeedInput->setText("100");
    // A copy, taken to prove after the enemy edit that this row has not moved.
    const Position playerD = c.slot(SlotId::PD).row->position();
    kt.slot(SlotId::PC).combatSpeed = 500;  // would move PC if the player side were re-ranked
    c.slot(SlotId::EPD).runeSpeedInput->setText("100");
    // The added 100 makes EPD the fastest of its side, so its row takes the first place there.
    EXPECT_EQ(c.slot(SlotId::EPD).row->position(),
              c.side(Side::Enemy).rankPositions[0]->position());
    EXPECT_EQ(c.slot(SlotId::PD).row->position(), playerD);
    EXPECT_EQ(playerD, c.side(Side::Player).rankPositions[0]->position());
}

TEST_F(InputHandlersTest, SwiftSetOnAWholeQuarterBaseSpeedCountsTheRuneSpeedAsTyped) {
    c.slot(SlotId::PA).dropdown->setValue(482);  // Tiana, 96
    c.side(Side::Player).towerDropdown->setValue(1);
    // Removes the tower bonus, so that only base, rune and swift speed are left in the sums below.
    c.side(Side::Player).towerDropdown->setValue(0);
    c.slot(SlotId::PA).runeSpeedInput->setText("76");
    c.slot(SlotId::PA).swiftSetCheck->setOn(true);
    // The typed 76 already includes the swift bonus. A quarter of 96 is exactly 24, so taking out
    // 24 and adding 24 changes nothing: 96 + 76 = 172.
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeed, 172.0f);
    c.slot(SlotId::PA).dropdown->setValue(137);  // 101: the swift bonus is 25.25, typed as 26
    // Here the typed 76 contains 26 for the swift set, but the exact bonus is 25.25: 101 + 76 - 26
    // + 25.25 = 176.25.
    EXPECT_EQ(kt.slot(SlotId::PA).combatSpeedOriginal, 176.25f);
}

}  // namespace
}  // namespace kt
