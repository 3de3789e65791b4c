#include "analysis/timeline_turn.h"

#include "simulation/bars.h"
#include "simulation/turn_order.h"

namespace kt {

BudgetedTurn playTurnWithin(Battle& b, int budget) {
    BudgetedTurn result;
    int& ticks = result.turn.ticks;
    if (isReady(highestBar(b.slots))) {
        if (budget == 0) {
            result.overBudget = true;
            return result;
        }
        playTick(b);
        ++ticks;
    }
    // Ticks spent waiting for a ready unit, which the run bounds.
    for (int waited = 0; !isReady(highestBar(b.slots)); ++waited) {
        if (!anyPositiveSpeed(b.slots) || waited == kMaxTicksPerTurn ||
            (ticks > 0 && !anyBarCanFill(b.slots, b.TickSize))) {
            result.turn.stalled = true;
            whoseTurn(b);
            return result;
        }
        if (ticks == budget) {
            result.overBudget = true;
            whoseTurn(b);
            return result;
        }
        const auto before = barsOf(b);
        if (ticks == 0) {
            playTick(b);
        } else {
            advanceBars(b.slots, b.TickSize);
        }
        ++ticks;
        // An idle tick that moves no bar moves none ever after.
        if (ticks > 1 && barsOf(b) == before) {
            result.turn.stalled = true;
            whoseTurn(b);
            return result;
        }
    }
    result.turn.acting = whoseTurn(b);
    return result;
}

}  // namespace kt
