#include <string>

#include "kelto_ticks.h"
#include "model/number_text.h"
#include "screen/auto_build.h"
#include "screen/screen_definition.h"

namespace kt {

namespace {

// The enemy team becomes a copy of the player team, each rune speed `slower` points lower.
// This is screen behaviour: the mirror buttons fill in the enemy fields as a user would, and
// the fields' handlers read them into the battle. Every write goes through the control, so the
// enemy slot's own handler runs where it changes.
void copyPlayerTeamToEnemy(KeltoTicks& kt, std::int32_t slower) {
    ScreenControls& c = kt.controls();
    const auto players = slotsOf(Side::Player);
    const auto enemies = slotsOf(Side::Enemy);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        c.slot(enemies[i]).dropdown->setValue(c.slot(players[i]).dropdown->value());
    }
    // A selector that already showed the player's monster ran no handler.
    for (SlotId enemy : enemies) {
        kt.slot(enemy).baseSpeed = static_cast<float>(
            roster().MonsArray[static_cast<std::size_t>(c.slot(enemy).dropdown->value())]);
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        c.slot(enemies[i]).swiftSetCheck->setOn(c.slot(players[i]).swiftSetCheck->on());
    }
    // All four player texts are read before any enemy text is written; a text that is not a
    // whole number stops the copy of rune speeds there.
    for (SlotId player : players) {
        const std::string& text = c.slot(player).runeSpeedInput->text();
        if (text.empty()) {
            continue;
        }
        const auto copy = copiedRuneSpeed(text, slower);
        if (!copy) {
            return;
        }
        kt.screen.copiedRuneSpeed(player) = *copy;
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        c.slot(enemies[i])
            .runeSpeedInput->setText(std::to_string(kt.screen.copiedRuneSpeed(players[i])));
    }
}

}  // namespace

void KeltoTicks::buildEnemyOneSlower() {
    const HandlerScope scope(*this);
    copyPlayerTeamToEnemy(*this, 1);
}

void KeltoTicks::buildEnemyAlike() {
    const HandlerScope scope(*this);
    copyPlayerTeamToEnemy(*this, 0);
}

void KeltoTicks::AdvancedSettings() {
    const HandlerScope scope(*this);
    screen.settings = {.advancedShown = true, .advancedOffered = false};
    // Shown now, so that the search below finds the toggles inside the panels too.
    renderScreen();
    controls_.groups.advancedToggles =
        platform_.tree.findShownWithMarker(markers::UntickAllAdvancedToggles);
}

void KeltoTicks::SimpleSettings() {
    const HandlerScope scope(*this);
    screen.settings = {.advancedShown = false, .advancedOffered = true};
}

void KeltoTicks::RTASwitchToArena() {
    const HandlerScope scope(*this);
    battle.RTA = false;
    applyModeChange();
}

void KeltoTicks::ArenaSwitchToRTA() {
    const HandlerScope scope(*this);
    battle.RTA = true;
    applyModeChange();
}

// A new mode counts at once, so that a run never mixes two tick sizes.
void KeltoTicks::applyModeChange() {
    calculateCombatSpeed();
    ArrangePlayerSlots();
    ArrangeEnemySlots();
}

}  // namespace kt
