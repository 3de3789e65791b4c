/*
 * Plays a monster's skill by checking that it is its turn, filling in the side inputs and turning
 * the effect switches on, after which playSkill also plays the turn.
 */
#include "simulation/battle_skills.h"

#include "simulation/skill_plays.h"

namespace kt {

SkillOutcome prepareSkill(Battle& b, Side own, SkillMonster monster) {
    SkillOutcome outcome;
    whoseTurn(b);
    if (!b.side(own).turn || b.ThisTurnsUnitReferenceValue != skillRow(monster).index) {
        return outcome;
    }
    outcome.played = true;
    const SkillPlay& play = skillPlay(monster);
    // The inputs go first because switching on a buff or debuff copies the side's duration into
    // the count; the other way round, the old duration would be used.
    for (const InputWrite& write : play.writes) {
        for (Side s : sidesFor(write.sides, own)) {
            const std::string text = writeText(write, monster);
            readSideInput(b, s, write.input, text);
            outcome.writes.push_back({s, write.input, text});
        }
    }
    for (const ToggleSweep& sweep : play.sweeps) {
        for (SlotId id : sweepSlots(sweep, own, b.slots)) {
            // A refused switch stays off and does not stop the play.
            switchEffect(b, id, sweep.toggle, true);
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
