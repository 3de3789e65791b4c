#pragma once

#include "model/battle.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {

// The twelve monster skills over a Battle. A play switches effects on as a user at the screen
// would, each carrying the skill's own amount, then plays one turn. The side values stay the
// user's: a later mark by hand uses them, not the skill's.

struct SkillOutcome {
    // False when it is not the turn of this monster on this side; nothing changed then but
    // the turn flags.
    bool played = false;
    TurnOutcome turn;
};

SkillOutcome playSkill(Battle& battle, Side side, SkillMonster monster,
                       const TickObserver& afterEachTick = {});

// A play's first steps without the turn that ends it, for a look-ahead that plays the turn by
// its own means: the switches turned on with their amounts; `turn` stays empty.
SkillOutcome prepareSkill(Battle& battle, Side side, SkillMonster monster);

}  // namespace kt
