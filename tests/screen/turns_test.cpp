#include <gtest/gtest.h>

#include <limits>

#include "screen/skill_handlers.h"
#include "screen/turn_handlers.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

class TurnsTest : public RunFixture {
  protected:
    void expectCountersAddUp() {
        EXPECT_EQ(kt().battle.totalTurnCount,
                  kt().side(Side::Player).turnCount + kt().side(Side::Enemy).turnCount);
    }
};

TEST_F(TurnsTest, AddOneTickCompletesTheReadyUnitsTurnAndAdvancesAllBars) {
    unit(PA, kPlain, 200);
    unit(EPB, kPlain2, 100);
    run({{PA, 100}, {EPB, 40}}, /*realTimeArena=*/false);
    addTick(kt().context());
    EXPECT_EQ(slot(PA).speedbar, 14);  // its own tick from 0
    EXPECT_EQ(slot(EPB).speedbar, 40 + tick(100, false));
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
    EXPECT_EQ(kt().side(Side::Player).turnCount, 1);
    EXPECT_EQ(kt().side(Side::Enemy).turnCount, 0);
    EXPECT_EQ(kt().controls().totalTurnCount->text(), "1");
    EXPECT_EQ(controls(Side::Player).turnCountLabel->text(), "1");
}

TEST_F(TurnsTest, AddOneTickWithoutAReadyUnitCompletesNoTurn) {
    unit(PA, kPlain, 100);
    slot(PA).speedBuffCount = 2;
    slot(PA).speedDebuffCount = 1;
    run({{PA, 99.9f}});
    addTick(kt().context());
    EXPECT_EQ(kt().battle.totalTurnCount, 0);
    EXPECT_EQ(slot(PA).speedBuffCount, 2);
    EXPECT_EQ(slot(PA).speedDebuffCount, 1);
    EXPECT_TRUE(slot(PA).turn);  // the tick made it ready, and the turn state says so
    EXPECT_EQ(kt().battle.actingMonster, kPlain);
}

TEST_F(TurnsTest, TiedSidesThePlayerActsFirstAndAddOneTurnStopsAtTheEnemy) {
    unit(PB, kPlain, 100);
    unit(EPA, kPlain2, 100);
    run({{PB, 104.5f}, {EPA, 104.5f}});
    EXPECT_TRUE(slot(PB).turn);
    EXPECT_TRUE(kt().side(Side::Player).turn);
    addTurn(kt().context());
    EXPECT_EQ(kt().battle.totalTurnCount, 1);  // one tick only: EPA was still ready
    EXPECT_EQ(slot(EPA).speedbar, 104.5f + tick(100));
    EXPECT_TRUE(slot(EPA).turn);
    EXPECT_FALSE(slot(PB).turn);
    EXPECT_TRUE(kt().side(Side::Enemy).turn);
    EXPECT_FALSE(kt().side(Side::Player).turn);
    EXPECT_EQ(kt().battle.actingMonster, kPlain2);
}

TEST_F(TurnsTest, AddOneTurnWithoutAReadyUnitOnlyTicksUntilOneIsReady) {
    unit(PC, kPlain, 100);  // 1.5 a tick
    unit(EPD, kPlain, 50);
    run({{PC, 90}, {EPD, 10}});
    addTurn(kt().context());
    EXPECT_EQ(kt().battle.totalTurnCount, 0);
    EXPECT_GE(slot(PC).speedbar, 100);
    EXPECT_LT(slot(PC).speedbar - tick(100), 100);
    EXPECT_TRUE(slot(PC).turn);
}

TEST_F(TurnsTest, AddOneTurnKeepsTheCountersInStepOverManyTurns) {
    const std::array<float, kSlotCount> speeds = {101, 205, 150, 99, 180, 120, 133, 97};
    for (SlotId id : kAllSlots) {
        unit(id, kPlain, speeds[index(id)]);
    }
    run({{PA, 100}});
    for (int turn = 0; turn < 200; ++turn) {
        addTurn(kt().context());
        expectCountersAddUp();
    }
    EXPECT_EQ(kt().battle.totalTurnCount, 200);
}

TEST_F(TurnsTest, AddOneTurnStopsWhenNoSpeedIsPositive) {
    unit(PA, kPlain, 0);
    unit(EPA, kPlain, -50);
    run({{PA, 100}, {EPA, 20}});
    addTurn(kt().context());  // completes PA's turn, then cannot go on
    EXPECT_EQ(kt().battle.totalTurnCount, 1);
    EXPECT_EQ(slot(PA).speedbar, 0);
    EXPECT_EQ(slot(EPA).speedbar, 20 + tick(-50));
    addTurn(kt().context());  // nothing ready and nothing can get ready: no tick at all
    EXPECT_EQ(slot(EPA).speedbar, 20 + tick(-50));
    EXPECT_EQ(kt().battle.actingMonster, kNoActingUnit);
}

TEST_F(TurnsTest, AddOneTurnEndsEvenWhenNoBarCanReachAHundredInTime) {
    unit(PA, kPlain, 1);
    run({{PA, -1e30f}});  // 0.015 a tick is lost against such a bar
    addTurn(kt().context());
    EXPECT_EQ(slot(PA).speedbar, -1e30f);
    EXPECT_EQ(kt().battle.totalTurnCount, 0);
}

TEST_F(TurnsTest, SlowestUnitInRealTimeArenaGetsItsTurn) {
    unit(EPD, kPlain, 1);
    run({});
    addTurn(kt().context());
    EXPECT_TRUE(slot(EPD).turn);
    EXPECT_GE(slot(EPD).speedbar, 100);
    EXPECT_LT(slot(EPD).speedbar, 100.02f);
}

TEST_F(TurnsTest, WhoseTurnWithNoReadyUnitClearsEveryFlag) {
    unit(PA, kPlain2, 100);
    run({{PA, 120}});
    ASSERT_TRUE(slot(PA).turn);
    slot(PA).speedbar = 50;
    showActingSkill(kt().context());  // runs findActingUnit
    EXPECT_EQ(kt().battle.actingMonster, kNoActingUnit);
    for (SlotId id : kAllSlots) {
        EXPECT_FALSE(slot(id).turn);
    }
    EXPECT_FALSE(kt().side(Side::Player).turn);
    EXPECT_FALSE(kt().side(Side::Enemy).turn);
}

}  // namespace
}  // namespace kt::testing
