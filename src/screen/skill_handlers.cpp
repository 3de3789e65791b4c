#include "kelto_ticks.h"
#include "simulation/battle_skills.h"

namespace kt {

namespace {

TextInput& inputOf(SideControls& controls, SideInput input) {
    switch (input) {
        case SideInput::SurgeValue:
            return *controls.surgeValueInput;
        case SideInput::PurgeValue:
            return *controls.purgeValueInput;
        case SideInput::BuffDuration:
            return *controls.buffDurationInput;
        case SideInput::DebuffDuration:
            break;
    }
    return *controls.debuffDurationInput;
}

}  // namespace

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
