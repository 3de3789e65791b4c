#include "simulation/battle_skills.h"

#include "simulation/skill_plays.h"

namespace kt {

SkillOutcome prepareSkill(Battle& b, Side own, SkillMonster monster) {
    SkillOutcome outcome;
    whoseTurn(b);
    if (!b.side(own).turn || b.actingMonster != skillRow(monster).index) {
        return outcome;
    }
    outcome.played = true;
    for (const ToggleSweep& sweep : skillPlay(monster).sweeps) {
        const std::optional<float> amount =
            sweep.amount ? std::optional(amountOf(*sweep.amount, monster)) : std::nullopt;
        for (SlotId id : sweepSlots(sweep, own, b.slots)) {
            markBySkill(b, id, sweep.toggle, amount);
        }
    }
    return outcome;
}

SkillOutcome playSkill(Battle& b, Side own, SkillMonster monster,
                       const TickObserver& afterEachTick) {
    SkillOutcome outcome = prepareSkill(b, own, monster);
    if (outcome.played) {
        outcome.turn = playTurn(b, afterEachTick);
    }
    return outcome;
}

}  // namespace kt
