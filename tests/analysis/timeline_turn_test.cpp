#include "analysis/timeline_turn.h"

#include <gtest/gtest.h>

#include <random>

#include "model/roster.h"
#include "simulation/battle_effects.h"

namespace kt {
namespace {

// A battle in the middle of a run: random speeds (some zero or negative), bars (some below
// zero or past 100), counts and, when a unit is ready, effects switched on for its turn.
Battle randomRun(std::mt19937& random) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Battle b;
    b.RTA = between(0, 1) == 0;
    b.running = true;
    b.maxCalcCompleted = true;
    for (UnitSlot& unit : b.slots) {
        unit.monster = between(0, static_cast<int>(kRosterSize) - 1);
        unit.baseSpeed = static_cast<float>(between(0, 1) == 0 ? 0 : between(80, 130));
        unit.runeSpeed = static_cast<float>(between(-20, 150));
        unit.speedbar = static_cast<float>(between(-400, 1600)) / 10.0f;
        unit.speedBuffCount = between(-1, 2);
        unit.speedDebuffCount = between(-1, 2);
    }
    updateCombatSpeeds(b);
    for (SlotId id : kAllSlots) {
        for (EffectToggle toggle : kAllEffectToggles) {
            if (between(0, 3) == 0) {
                switchEffect(b, id, toggle, true);
            }
        }
    }
    return b;
}

TEST(TimelineTurnTest, EndsInTheSameBattleAsAddOneTurn) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(13);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        Battle fast = randomRun(random);
        Battle played = fast;
        for (int turn = 0; turn < 6; ++turn) {
            // One tick more than a turn may take, so the budget never cuts in before the turn ends
            // or stalls by itself.
            const BudgetedTurn budgeted = playTurnWithin(fast, kMaxTicksPerTurn + 1);
            const TurnOutcome outcome = playTurn(played);
            ASSERT_FALSE(budgeted.overBudget);
            ASSERT_EQ(budgeted.turn.stalled, outcome.stalled) << round << ' ' << turn;
            // A stalled battle has no further turn to compare, so the round ends here.
            if (outcome.stalled) {
                break;
            }
            ASSERT_EQ(budgeted.turn.ticks, outcome.ticks) << round << ' ' << turn;
            ASSERT_EQ(budgeted.turn.acting, outcome.acting) << round << ' ' << turn;
            ASSERT_TRUE(fast == played) << round << ' ' << turn;
            ++compared;
        }
    }
    // Guards against a generator that stalls nearly everywhere, which would let the test pass with
    // little compared. The maximum is 300 × 6 = 1800.
    EXPECT_GT(compared, 300);
}

TEST(TimelineTurnTest, EndsLikeAddOneTurnWhenNoBarCanFill) {
    Battle fast;
    fast.running = true;
    fast.maxCalcCompleted = true;
    fast.slot(SlotId::EPA).baseSpeed = 533;
    fast.slot(SlotId::EPD).baseSpeed = -3;
    updateCombatSpeeds(fast);
    fast.slot(SlotId::EPA).speedbar = -1e30f;
    Battle played = fast;
    for (int press = 0; press < 2; ++press) {
        const BudgetedTurn budgeted = playTurnWithin(fast, kMaxTicksPerTurn + 1);
        const TurnOutcome outcome = playTurn(played);
        EXPECT_TRUE(budgeted.turn.stalled);
        EXPECT_TRUE(outcome.stalled);
        EXPECT_EQ(budgeted.turn.ticks, outcome.ticks);
        EXPECT_TRUE(fast == played);
    }
}

TEST(TimelineTurnTest, StopsWhenTheBudgetIsSpent) {
    Battle b;
    b.running = true;
    b.maxCalcCompleted = true;
    for (SideSettings& side : b.sides) {
        side.towerPercent = 0;
    }
    b.slot(SlotId::PA).baseSpeed = 100;  // 1.5 a tick: 67 ticks from 0
    b.slot(SlotId::PA).speedbar = 0;
    updateCombatSpeeds(b);
    Battle exact = b;
    EXPECT_TRUE(playTurnWithin(b, 66).overBudget);
    const BudgetedTurn enough = playTurnWithin(exact, 67);
    EXPECT_FALSE(enough.overBudget);
    EXPECT_EQ(enough.turn.ticks, 67);
    EXPECT_EQ(enough.turn.acting, SlotId::PA);
}

}  // namespace
}  // namespace kt
