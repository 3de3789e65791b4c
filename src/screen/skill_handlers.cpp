#include "kelto_ticks.h"
#include "simulation/battle_skills.h"

namespace kt {

// The play itself is a rule over the battle; the screen then shows the turn that followed. The
// side inputs keep what the user typed.
void KeltoTicks::Skill(Side own, SkillMonster monster) {
    const HandlerScope scope(*this);
    const SkillOutcome outcome =
        playSkill(battle, own, monster, [this](Battle&) { ArrangeSpellsLocation(); });
    if (!outcome.played) {
        return;
    }
    afterTicks();
}

}  // namespace kt
