#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

namespace kt::test {
namespace {

// Tiana 246 ahead of three units without skills; towers at 0 % on both sides.
class TuneDisplayTest : public ScreenTest {
  protected:
    TuneDisplayTest() {
        for (Side s : kBothSides) {
            controls().side(s).towerDropdown->setValue(0);
        }
        setUnit(SlotId::PA, 482, "150", false);
        setUnit(SlotId::PB, 1, "79", false);
        setUnit(SlotId::PC, 2, "78", false);
        setUnit(SlotId::PD, 9, "50", false);
        setUnit(SlotId::EPA, 1, "100", false);
        session().frame();
    }

    std::string line(int rank) {
        const TuneControls& t = controls().tune;
        return (rank == 1 ? t.unitOne : t.ranked[static_cast<std::size_t>(rank - 2)])->text();
    }
};

// The search runs after the edit's handler, in the next frame, for edits on either side.
TEST_F(TuneDisplayTest, FollowsEditsOnEitherSideAfterTheEdit) {
    ASSERT_EQ(line(4), "vs this enemy 27–66 ✓");

    // Abigail 103 + 200 = 303 outpaces Tiana.
    row(SlotId::EPA).runeSpeedInput->setText("200");
    EXPECT_EQ(line(4), "vs this enemy 27–66 ✓");
    session().frame();
    EXPECT_EQ(line(4),
              "vs this enemy: not possible, unit 1 (Tiana) is the one that fails: enemy Abigail "
              "moves before it, at tick 23; tune unit 1 first, it is 57 short");

    row(SlotId::EPA).runeSpeedInput->setText("100");
    row(SlotId::PD).runeSpeedInput->setText("20");
    session().frame();
    EXPECT_EQ(line(4), "vs this enemy 27–66 · 7 short");
}

TEST_F(TuneDisplayTest, TheSwitchChoosesTheOpponentOfTheMarks) {
    controls().tune.opponentToggle->setOn(true);
    EXPECT_EQ(kt().analysis.tuneOpponent, TuneOpponent::Formula);
    for (int rank = 2; rank <= 4; ++rank) {
        EXPECT_EQ(line(rank).rfind("vs formula enemy", 0), 0u) << line(rank);
    }
    // Unit 1's line is always about the entered enemy.
    EXPECT_EQ(line(1).rfind("vs this enemy", 0), 0u) << line(1);
    controls().tune.opponentToggle->setOn(false);
    EXPECT_EQ(line(2).rfind("vs this enemy", 0), 0u) << line(2);
}

// The mode changes the tick size, and the ranges follow it.
TEST_F(TuneDisplayTest, FollowsTheMode) {
    controls().hideRTAAndActivateArenaButton->click();
    session().frame();
    EXPECT_EQ(line(4), "vs this enemy 40–66 ✓");
}

// Every slot counts its shown monster from the start, so the lines describe the team from the
// first frame; a team that no rune speed typed lets move still gets lines saying why.
TEST_F(ScreenTest, TuneLinesFollowTheTeamFromTheFirstFrame) {
    const TuneControls& t = controls().tune;
    const auto lines = {t.unitOne, t.ranked[0], t.ranked[1], t.ranked[2]};
    session().frame();
    for (const Label* line : lines) {
        EXPECT_EQ(line->text().rfind("vs this enemy", 0), 0u) << line->text();
    }
    for (SlotId id : kAllSlots) {
        row(id).runeSpeedInput->setText("-1000");
    }
    session().frame();
    EXPECT_EQ(t.unitOne->text(), "vs this enemy: moves first from 0 · 1000 short");
    for (const Label* line : {t.ranked[0], t.ranked[1], t.ranked[2]}) {
        EXPECT_EQ(line->text().rfind("vs this enemy: not possible", 0), 0u) << line->text();
    }
}

// The lines describe the set-up: hidden in a run with the rune speeds, back after a restart.
TEST_F(TuneDisplayTest, HiddenDuringARun) {
    controls().startButton->click();
    EXPECT_FALSE(controls().tune.ranked[0]->visible());
    EXPECT_FALSE(controls().tune.opponentToggle->visible());
    controls().restartButton->click();
    EXPECT_TRUE(controls().tune.ranked[0]->visible());
    EXPECT_TRUE(controls().tune.unitOne->visible());
}

}  // namespace
}  // namespace kt::test
