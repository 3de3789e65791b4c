#include "kelto_ticks.h"
#include "screen/effect_controls.h"
#include "simulation/battle_skills.h"

namespace kt {

// The play itself is a rule over the battle; the screen then shows the amounts it wrote into
// the side inputs (whose handlers read back the same values) and the turn that followed.
void KeltoTicks::Skill(Side own, SkillMonster monster) {
    const SkillOutcome outcome =
        playSkill(battle, own, monster, [this](Battle&) { ArrangeSpellsLocation(); });
    if (!outcome.played) {
        return;
    }
    for (const SkillOutcome::Write& write : outcome.writes) {
        inputOf(controls_.side(write.side), write.input).setText(write.text);
    }
    showAfterTicks();
}

}  // namespace kt
