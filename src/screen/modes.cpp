#include <array>
#include <cstdint>

#include "model/team_copy.h"
#include "screen/input_handlers.h"
#include "screen/mode_handlers.h"
#include "screen/row_handlers.h"
#include "screen/screen_definition.h"
#include "simulation/battle_effects.h"
#include "simulation/set_up_entry.h"

namespace kt {

void mirrorPlayerTeam(ScreenContext& ctx, std::int32_t slower) {
    const HandlerScope scope(ctx);
    const auto players = slotsOf(Side::Player);
    const auto enemies = slotsOf(Side::Enemy);
    std::array<SlotSetUp, kSlotsPerSide> player;
    std::array<int, kSlotsPerSide> readBefore{};
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        const SlotControls& row = ctx.controls.slot(players[i]);
        player[i] = {row.dropdown->value(), row.runeSpeedInput->text(), row.swiftSetCheck->on()};
        readBefore[i] = ctx.screen.copiedRuneSpeed(players[i]);
    }
    const TeamCopy copy = copyPlayerTeam(player, readBefore, slower);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        ctx.screen.copiedRuneSpeed(players[i]) = copy.readRuneSpeeds[i];
    }
    // The values go in as a user's edits would, the monsters first, then the swift sets, then
    // the rune speeds, and each one that changes counts at once: a swift set's rune speed stays
    // as its last count with the set left it.
    bool changed = false;
    const auto counted = [&] {
        updateCombatSpeeds(ctx.battle);
        changed = true;
    };
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        Dropdown& selector = *ctx.controls.slot(enemies[i]).dropdown;
        if (selector.value() != copy.enemy[i].monster) {
            selector.setValueWithoutNotify(copy.enemy[i].monster);
            enterMonster(ctx.battle, enemies[i], copy.enemy[i].monster);
            counted();
        }
    }
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        Toggle& swift = *ctx.controls.slot(enemies[i]).swiftSetCheck;
        if (swift.on() != copy.enemy[i].swiftSet) {
            swift.setOnWithoutNotify(copy.enemy[i].swiftSet);
            enterSwiftSet(ctx.battle, enemies[i], copy.enemy[i].swiftSet);
            counted();
        }
    }
    for (std::size_t i = 0; i < kSlotsPerSide && copy.runeSpeedsCopied; ++i) {
        TextInput& rune = *ctx.controls.slot(enemies[i]).runeSpeedInput;
        if (rune.text() != copy.enemy[i].runeSpeed) {
            rune.setTextWithoutNotify(copy.enemy[i].runeSpeed);
            enterRuneSpeedText(ctx.battle, enemies[i], rune.text());
            counted();
        }
    }
    // Where nothing changed, nothing is counted again.
    if (changed) {
        recalculateAfterInput(ctx, Side::Enemy);
    }
}

void showAdvancedSettings(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    ctx.screen.settings = {.advancedShown = true, .advancedOffered = false};
    // Shown now, so that the search below finds the toggles inside the panels too.
    renderScreen(ctx);
    ctx.controls.groups.advancedToggles =
        ctx.platform.tree.findShownWithMarker(markers::UntickAllAdvancedToggles);
}

void showSimpleSettings(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    ctx.screen.settings = {.advancedShown = false, .advancedOffered = true};
}

void chooseMode(ScreenContext& ctx, bool realTimeArena) {
    const HandlerScope scope(ctx);
    ctx.battle.RTA = realTimeArena;
    recalculateSpeeds(ctx);
    arrangeSide(ctx, Side::Player);
    arrangeSide(ctx, Side::Enemy);
}

void bindModeControls(ScreenContext& ctx) {
    ScreenControls& c = ctx.controls;
    c.enemyAutoBuildButton->onClick = [&ctx] { mirrorPlayerTeam(ctx, 1); };
    c.enemyAutoBuildAlikeButton->onClick = [&ctx] { mirrorPlayerTeam(ctx, 0); };
    c.hideAdvancedButton->onClick = [&ctx] { showAdvancedSettings(ctx); };
    c.hideSimpleButton->onClick = [&ctx] { showSimpleSettings(ctx); };
    c.hideRTAAndActivateArenaButton->onClick = [&ctx] { chooseMode(ctx, false); };
    c.hideArenaAndActivateRTAButton->onClick = [&ctx] { chooseMode(ctx, true); };
}

}  // namespace kt
