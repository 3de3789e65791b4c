#include <gtest/gtest.h>

#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {
namespace {

using enum SlotId;

// Eight plain units at combat speed `speed` (base speed only, no bonuses), bars empty.
Battle battleAt(float speed) {
    Battle b;
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    for (UnitSlot& s : b.slots) {
        s.baseSpeed = speed;
    }
    b.running = true;
    updateCombatSpeeds(b);
    return b;
}

// Every tick that a turn may take, without stopping early: what ending the turn at the bound
// leaves.
Battle runToTheBound(Battle b) {
    for (int tick = 0; tick < kMaxTicksPerTurn; ++tick) {
        playTick(b);
    }
    return b;
}

TEST(PlayTurn, TicksUntilTheFirstSlotReachesAFullBar) {
    Battle b = battleAt(100);
    b.slot(EPB).baseSpeed = 120;
    updateCombatSpeeds(b);
    const TurnOutcome outcome = playTurn(b);
    // 120 x 0.015 = 1.8 a tick: 56 ticks reach 100.8.
    EXPECT_EQ(outcome.ticks, 56);
    EXPECT_EQ(outcome.acting, EPB);
    EXPECT_FALSE(outcome.stalled);
    EXPECT_TRUE(b.side(Side::Enemy).turn);
    EXPECT_TRUE(b.slot(EPB).turn);
    EXPECT_EQ(b.topBar, b.slot(EPB).speedbar);

    // The next turn first completes this one.
    playTurn(b);
    EXPECT_EQ(b.totalTurnCount, 1);
    EXPECT_EQ(b.side(Side::Enemy).turnCount, 1);
}

TEST(PlayTurn, WithoutAPositiveSpeedNoTickIsPlayed) {
    Battle b = battleAt(0);
    const Battle before = b;
    const TurnOutcome outcome = playTurn(b);
    EXPECT_TRUE(outcome.stalled);
    EXPECT_EQ(outcome.ticks, 0);
    EXPECT_EQ(b, before);
}

// The only moving unit's bar is so far below zero that a tick's gain is lost in rounding: the
// turn ends as soon as a tick changes nothing, exactly where running to the bound would.
TEST(PlayTurn, BarsThatStandStillEndTheTurnEarlyWithWhatTheBoundGives) {
    for (const float bar : {-3e38f, -1e9f}) {
        Battle b = battleAt(0);
        b.slot(PC).baseSpeed = 100;
        updateCombatSpeeds(b);
        b.slot(PC).speedbar = bar;
        const Battle bounded = runToTheBound(b);
        const TurnOutcome outcome = playTurn(b);
        EXPECT_TRUE(outcome.stalled) << bar;
        EXPECT_LE(outcome.ticks, 3) << bar;
        EXPECT_TRUE(b == bounded) << bar;
    }
}

// A bar that still moves, however little, runs on to the bound.
TEST(PlayTurn, ABarThatStillMovesRunsToTheBound) {
    Battle b = battleAt(0);
    b.slot(PA).baseSpeed = 100;
    updateCombatSpeeds(b);
    b.slot(PA).speedbar = -1e6f;
    const Battle bounded = runToTheBound(b);
    const TurnOutcome outcome = playTurn(b);
    EXPECT_TRUE(outcome.stalled);
    EXPECT_EQ(outcome.ticks, kMaxTicksPerTurn);
    EXPECT_TRUE(b == bounded);
}

// Enemy A gains, but its bar is so far below zero that the gain is lost in rounding, while
// enemy D's bar falls every tick: the turn ends after a tick, where running to the bound would
// have readied no unit either, and so does every turn after it.
TEST(PlayTurn, ATurnInWhichNoBarCanFillEndsEarly) {
    Battle b = battleAt(0);
    b.slot(EPA).baseSpeed = 533;
    b.slot(EPD).baseSpeed = -3;
    updateCombatSpeeds(b);
    b.slot(EPA).speedbar = -1e30f;
    const Battle bounded = runToTheBound(b);
    ASSERT_EQ(bounded.totalTurnCount, 0);
    ASSERT_LT(bounded.topBar, 100);

    for (int press = 0; press < 3; ++press) {
        const TurnOutcome outcome = playTurn(b);
        EXPECT_TRUE(outcome.stalled);
        EXPECT_FALSE(outcome.acting);
        EXPECT_EQ(outcome.ticks, 1);
    }
    EXPECT_EQ(b.totalTurnCount, 0);
    EXPECT_EQ(b.slot(EPA).speedbar, -1e30f);
}

// A copy plays on alone: the original is left as it was.
TEST(PlayTurn, ACopyPlaysForwardWithoutTouchingTheOriginal) {
    const Battle original = battleAt(100);
    Battle copy = original;
    for (int turn = 0; turn < 10; ++turn) {
        playTurn(copy);
    }
    EXPECT_EQ(copy.totalTurnCount, 9);
    EXPECT_EQ(original, battleAt(100));
}

}  // namespace
}  // namespace kt
