#pragma once

#include "model/battle.h"
#include "simulation/battle_turns.h"

namespace kt {

struct BudgetedTurn {
    TurnOutcome turn;
    bool overBudget = false;  // stopped after `budget` ticks with no unit ready yet
};

// One press of add one turn, ending in the same battle as playTurn, but at most `budget` ticks
// long. After the first tick of a press nothing changes but the bars until a unit is ready (no
// effect is pending, every switch is off, the counts and hence the speeds stay), so the later
// ticks only advance the bars; who acts is decided once, at the end.
BudgetedTurn playTurnWithin(Battle& battle, int budget);

}  // namespace kt
