#include <gtest/gtest.h>

#include "screen/calculator_session.h"
#include "screen/run_handlers.h"

namespace kt {
namespace {

class RunControlTest : public ::testing::Test {
  protected:
    CalculatorSession session;
    KeltoTicks& kt = session.calculator();
    ScreenControls& c = session.screen().controls;

    void SetUp() override { session.start(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session.frame();
        }
    }
};

// The screen shows what the model counts from the first frame: the monster each selector shows
// (the roster's first, base speed 99, plus the 15 % tower: 113.85, so 114), the tower bonus and
// the effect values.
TEST_F(RunControlTest, ScreenStartShowsWhatTheModelCountsAndHidesTheRunControls) {
    for (SlotId id : kAllSlots) {
        EXPECT_EQ(kt.slot(id).baseSpeed, 99.0f);
        EXPECT_EQ(c.slot(id).baseSpeedText->text(), "99");
        EXPECT_EQ(c.slot(id).combatSpeedText->text(), "114");
        EXPECT_EQ(c.slot(id).atbText->text(), "0.00");
        EXPECT_FALSE(c.slot(id).atb->visible());
        EXPECT_FALSE(c.slot(id).searchBox->visible());
    }
    EXPECT_EQ(kt.battle.TickSize, 0.015f);
    EXPECT_EQ(kt.side(Side::Player).towerPercent, 15);
    for (Side side : kBothSides) {
        const SideControls& s = c.side(side);
        EXPECT_EQ(
            s.towerDropdown->options()[static_cast<std::size_t>(s.towerDropdown->value())].text,
            "15 %");
        EXPECT_EQ(s.buffDurationInput->text(), "2");
        EXPECT_EQ(s.debuffDurationInput->text(), "2");
        EXPECT_EQ(s.surgeValueInput->text(), "100");
        EXPECT_EQ(s.purgeValueInput->text(), "100");
    }
    EXPECT_TRUE(c.startHolder->visible());
    for (Element* e : {c.restartHolder, c.addTickHolder, c.addTurnHolder,
                       static_cast<Element*>(c.totalTurnCount),
                       static_cast<Element*>(c.hideAdvancedButton), c.infoPageMain}) {
        EXPECT_FALSE(e->visible()) << e->name();
    }
    EXPECT_TRUE(c.groups.advancedToggles.empty());
    EXPECT_EQ(c.groups.infoPages.size(), kInfoPageCount);
    for (const SideControls& side : c.sides) {
        for (const Element* skill : side.skillElements) {
            EXPECT_FALSE(skill->shown()) << skill->name();
        }
    }
}

TEST_F(RunControlTest, StartUpRunTicksOncePerFrameUntilABarReachesAHundred) {
    // 99 + 86 + 14.85 rounds up to 200: 3 per tick; the others, at 114, are far behind.
    c.slot(SlotId::PA).runeSpeedInput->setText("86");
    c.startButton->click();
    EXPECT_TRUE(kt.battle.running);
    frames(33);
    EXPECT_EQ(kt.slot(SlotId::PA).speedbar, 99.0f);
    EXPECT_FALSE(c.slot(SlotId::PA).atbText->visible() &&
                 c.slot(SlotId::PA).atbText->text() != "0.00");
    frames(1);  // tick 34 brings it to 102
    EXPECT_FALSE(kt.battle.maxCalcCompleted);
    frames(1);  // the bar is shown in the frame after
    EXPECT_TRUE(kt.battle.maxCalcCompleted);
    EXPECT_EQ(kt.slot(SlotId::PA).speedbar, 102.0f);
    EXPECT_EQ(c.slot(SlotId::PA).atbText->text(), "102.00");
    EXPECT_EQ(c.slot(SlotId::PA).atb->fill(), 1.0f);
    EXPECT_EQ(c.slot(SlotId::PA).atb2->fill(), 102.0f / 100.0f - 1.0f);
    frames(10);
    EXPECT_EQ(kt.slot(SlotId::PA).speedbar, 102.0f);
}

TEST_F(RunControlTest, ABarOfExactlyAHundredEndsTheStartUpRun) {
    kt.battle.running = true;
    kt.slot(SlotId::EPD).speedbar = 100;
    frames(1);
    EXPECT_TRUE(kt.battle.maxCalcCompleted);
    EXPECT_EQ(c.slot(SlotId::EPD).atbText->text(), "100.00");
    EXPECT_EQ(c.slot(SlotId::EPD).atb2->fill(), 0.0f);
}

TEST_F(RunControlTest, ABarJustBelowAHundredKeepsTicking) {
    kt.battle.running = true;
    kt.slot(SlotId::PB).speedbar = 99.99f;
    kt.slot(SlotId::PB).combatSpeed = 1;
    frames(1);
    EXPECT_FALSE(kt.battle.maxCalcCompleted);
    EXPECT_EQ(kt.slot(SlotId::PB).speedbar, 99.99f + 0.015f);
}

TEST_F(RunControlTest, ZeroSpeedsNeverEndTheStartUpRun) {
    for (SlotId id : kAllSlots) {
        c.slot(id).runeSpeedInput->setText("-114");  // 99 - 114 + 14.85 rounds up to 0
    }
    c.startButton->click();
    frames(500);
    EXPECT_FALSE(kt.battle.maxCalcCompleted);
    for (SlotId id : kAllSlots) {
        EXPECT_EQ(kt.slot(id).speedbar, 0.0f);
    }
}

TEST_F(RunControlTest, StartHidesSetUpControlsAndLocksTheSelectors) {
    c.startButton->click();
    for (SlotId id : kAllSlots) {
        EXPECT_FALSE(c.slot(id).baseSpeedText->visible());
        EXPECT_FALSE(c.slot(id).runeSpeedInput->visible());
        EXPECT_FALSE(c.slot(id).swiftSetCheck->visible());
        EXPECT_FALSE(c.slot(id).searchButton->visible());
        EXPECT_TRUE(c.slot(id).atb->visible());
        EXPECT_TRUE(c.slot(id).dropdown->visible());
        EXPECT_FALSE(c.slot(id).dropdown->interactive());
    }
    EXPECT_FALSE(c.hideEnemyAutoBuildButtons->visible());
    EXPECT_TRUE(c.hideAdvancedButton->visible());
    EXPECT_TRUE(c.totalTurnCount->visible());
}

TEST_F(RunControlTest, RestartEmptiesBarsAndCountsButKeepsTheUnits) {
    c.slot(SlotId::PA).dropdown->setValue(482);
    c.slot(SlotId::PA).runeSpeedInput->setText("120");
    c.startButton->click();
    frames(40);
    kt.slot(SlotId::PA).speedBuffCount = 2;
    kt.slot(SlotId::PC).surge = true;
    kt.slot(SlotId::EPB).purge = true;
    kt.battle.totalTurnCount = 3;
    c.restartButton->click();
    EXPECT_FALSE(kt.battle.running);
    EXPECT_FALSE(kt.battle.maxCalcCompleted);
    for (SlotId id : kAllSlots) {
        EXPECT_EQ(kt.slot(id).speedbar, 0.0f);
        EXPECT_EQ(c.slot(id).atb->fill(), 0.0f);
        EXPECT_FALSE(kt.slot(id).surge);
        EXPECT_FALSE(kt.slot(id).purge);
        EXPECT_TRUE(c.slot(id).dropdown->interactive());
    }
    EXPECT_EQ(kt.slot(SlotId::PA).speedBuffCount, 0);
    EXPECT_EQ(kt.battle.totalTurnCount, 0);
    EXPECT_EQ(c.totalTurnCount->text(), "0");
    EXPECT_FALSE(c.totalTurnCount->visible());
    EXPECT_EQ(c.slot(SlotId::PA).dropdown->value(), 482);
    EXPECT_EQ(kt.slot(SlotId::PA).runeSpeed, 120.0f);
    EXPECT_TRUE(c.startHolder->visible());

    // A new start runs from empty bars again.
    c.startButton->click();
    frames(1);
    EXPECT_GT(kt.slot(SlotId::PA).speedbar, 0.0f);
    EXPECT_LT(kt.slot(SlotId::PA).speedbar, 10.0f);
}

TEST_F(RunControlTest, StartAndRestartInTheWrongPhaseChangeNothing) {
    c.restartButton->click();
    EXPECT_FALSE(kt.battle.running);
    startCalculation(kt.context());
    kt.slot(SlotId::PA).speedbar = 50;
    startCalculation(kt.context());
    EXPECT_EQ(kt.slot(SlotId::PA).speedbar, 50.0f);
}

TEST_F(RunControlTest, SpaceReranksBothSidesInEitherPhase) {
    kt.slot(SlotId::PD).combatSpeed = 300;
    kt.slot(SlotId::EPC).combatSpeed = 300;
    session.keyboard().releaseSpace();
    frames(1);
    EXPECT_EQ(c.slot(SlotId::PD).row->position(),
              c.side(Side::Player).rankPositions[0]->position());
    EXPECT_EQ(c.slot(SlotId::EPC).row->position(),
              c.side(Side::Enemy).rankPositions[0]->position());
    c.startButton->click();
    kt.slot(SlotId::PA).combatSpeed = 400;
    session.keyboard().releaseSpace();
    frames(1);
    EXPECT_EQ(c.slot(SlotId::PA).row->position(),
              c.side(Side::Player).rankPositions[0]->position());
}

}  // namespace
}  // namespace kt
