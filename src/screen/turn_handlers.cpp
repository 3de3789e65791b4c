#include <optional>
#include <string>

#include "kelto_ticks.h"
#include "model/roster.h"
#include "screen/timeline_strip.h"
#include "simulation/bars.h"
#include "simulation/battle_turns.h"

namespace kt {

void KeltoTicks::ManualTicks() {
    playTick(battle);
    ArrangeSpellsLocation();
    showAfterTicks();
}

void KeltoTicks::ManualTurns() {
    // The skill holder follows the bars of every tick, not only the last.
    playTurn(battle, [this](Battle&) { ArrangeSpellsLocation(); });
    showAfterTicks();
}

void KeltoTicks::PlayAsShown() {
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
    topBar = highestBar(slots);
}

void KeltoTicks::showTurnCounts() {
    controls_.totalTurnCount->setText(std::to_string(totalTurnCount));
    for (Side s : kBothSides) {
        controls_.side(s).turnCountLabel->setText(std::to_string(side(s).turnCount));
    }
}

void KeltoTicks::showBattle() {
    showTurnCounts();
    showEffects();
    if (!running) {
        switchSelectionChanged(Side::Player, false);
        switchSelectionChanged(Side::Enemy, false);
    }
}

void KeltoTicks::showAfterTicks() {
    showBattle();
    ShowAndHideSkills();
}

}  // namespace kt
