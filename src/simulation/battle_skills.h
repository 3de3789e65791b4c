#pragma once

#include <string>
#include <vector>

#include "model/battle.h"
#include "model/roster.h"
#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {

// The twelve monster skills over a Battle. A play writes the skill's amounts into the side
// inputs and switches effects on exactly as a user at the screen would, then plays one turn.

struct SkillOutcome {
    struct Write {
        Side side;
        SideInput input;
        std::string text;
    };

    // False when it is not the turn of this monster on this side; nothing changed then but
    // the turn flags.
    bool played = false;
    std::vector<Write> writes;  // the texts the play put into side inputs, in order
    TurnOutcome turn;
};

SkillOutcome playSkill(Battle& battle, Side side, SkillMonster monster,
                       const TickObserver& afterEachTick = {});

// A play's first steps without the turn that ends it, for a look-ahead that plays the turn by
// its own means: the amounts written and the switches turned on; `turn` stays empty.
SkillOutcome prepareSkill(Battle& battle, Side side, SkillMonster monster);

}  // namespace kt
