#include <array>
#include <cstdint>

#include "kelto_ticks.h"
#include "model/team_copy.h"
#include "screen/input_handlers.h"
#include "screen/row_handlers.h"
#include "screen/screen_definition.h"
#include "simulation/battle_effects.h"
#include "simulation/set_up_entry.h"

namespace kt {

// A mirror button makes the enemy team a copy of the player team, each rune speed `slower`
// points lower: the enemy fields show the copy, and the battle takes what changed.
void KeltoTicks::copyPlayerTeamToEnemy(std::int32_t slower) {
    const HandlerScope scope(*this);
    const auto players = slotsOf(Side::Player);
    const auto enemies = slotsOf(Side::Enemy);
    std::array<SlotSetUp, kSlotsPerSide> player;
    std::array<int, kSlotsPerSide> readBefore{};
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        const SlotControls& row = controls_.slot(players[i]);
        player[i] = {row.dropdown->value(), row.runeSpeedInput->text(), row.swiftSetCheck->on()};
        readBefore[i] = screen.copiedRuneSpeed(players[i]);
    }
    const TeamCopy copy = copyPlayerTeam(player, readBefore, slower);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        screen.copiedRuneSpeed(players[i]) = copy.readRuneSpeeds[i];
    }
    // The values go in as a user's edits would, the monsters first, then the swift sets, then
    // the rune speeds, and each one that changes counts at once: a swift set's rune speed stays
    // as its last count with the set left it.
    bool changed = false;
    const auto counted = [&] {
        updateCombatSpeeds(battle);
        changed = true;
    };
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        Dropdown& selector = *controls_.slot(enemies[i]).dropdown;
        if (selector.value() != copy.enemy[i].monster) {
            selector.setValueWithoutNotify(copy.enemy[i].monster);
            enterMonster(battle, enemies[i], copy.enemy[i].monster);
            counted();
        }
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        Toggle& swift = *controls_.slot(enemies[i]).swiftSetCheck;
        if (swift.on() != copy.enemy[i].swiftSet) {
            swift.setOnWithoutNotify(copy.enemy[i].swiftSet);
            enterSwiftSet(battle, enemies[i], copy.enemy[i].swiftSet);
            counted();
        }
    }
    for (std::size_t i = 0; i < kSlotsPerSide && copy.runeSpeedsCopied; ++i) {
        TextInput& rune = *controls_.slot(enemies[i]).runeSpeedInput;
        if (rune.text() != copy.enemy[i].runeSpeed) {
            rune.setTextWithoutNotify(copy.enemy[i].runeSpeed);
            enterRuneSpeedText(battle, enemies[i], rune.text());
            counted();
        }
    }
    // Where nothing changed, nothing is counted again.
    if (changed) {
        recalculateAfterInput(context(), Side::Enemy);
    }
}

void KeltoTicks::buildEnemyOneSlower() {
    copyPlayerTeamToEnemy(1);
}

void KeltoTicks::buildEnemyAlike() {
    copyPlayerTeamToEnemy(0);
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
    recalculateSpeeds(context());
    arrangeSide(context(), Side::Player);
    arrangeSide(context(), Side::Enemy);
}

}  // namespace kt
