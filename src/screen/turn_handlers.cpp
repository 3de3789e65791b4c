#include <optional>
#include <string>

#include "kelto_ticks.h"
#include "model/roster.h"
#include "screen/timeline_strip.h"
#include "simulation/bars.h"
#include "simulation/battle_turns.h"

namespace kt {

void KeltoTicks::ManualTicks() {
    const HandlerScope scope(*this);
    playTick(battle);
    ArrangeSpellsLocation();
    afterTicks();
}

void KeltoTicks::ManualTurns() {
    const HandlerScope scope(*this);
    // The skill holder follows the bars of every tick, not only the last.
    playTurn(battle, [this](Battle&) { ArrangeSpellsLocation(); });
    afterTicks();
}

void KeltoTicks::PlayAsShown() {
    const HandlerScope scope(*this);
    const std::optional<SlotId> acting = whoseTurn(battle);
    const std::optional<SkillMonster> skill =
        acting ? skillMonsterAt(battle.slot(*acting).monster) : std::nullopt;
    if (skill && timelineOptions(controls_.timeline).playSkills) {
        Skill(sideOf(*acting), *skill);
    } else {
        ManualTurns();
    }
}

void KeltoTicks::findActingUnit() {
    whoseTurn(battle);
}

void KeltoTicks::findTopBar() {
    battle.topBar = highestBar(battle.slots);
}

void KeltoTicks::afterTicks() {
    noteCountedEffects();
    offerSwitches();
    ShowAndHideSkills();
}

}  // namespace kt
