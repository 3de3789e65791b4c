#include <algorithm>
#include <array>

#include "model/number_text.h"
#include "screen/input_handlers.h"
#include "screen/row_handlers.h"
#include "screen/run_handlers.h"
#include "screen/screen_definition.h"
#include "screen/search_handlers.h"
#include "screen/switch_handlers.h"
#include "simulation/battle_turns.h"

namespace kt {

namespace {

// Whether a group is hidden once collected, or left as the screen definition shows it.
enum class Collected { Hidden, AsDefined };

// Hiding comes after the search has returned, so the group still holds its hidden elements and can
// show them again later.
std::vector<Element*> collect(ElementTree& tree, const char* marker, Collected then) {
    std::vector<Element*> found = tree.findShownWithMarker(marker);
    if (then == Collected::Hidden) {
        for (Element* e : found) {
            e->hide();
        }
    }
    return found;
}

void setShown(const std::vector<Element*>& group, bool shown) {
    for (Element* e : group) {
        e->setShown(shown);
    }
}

void switchOff(const std::vector<Element*>& group) {
    for (Element* e : group) {
        // A group may hold elements of other types; the cast gives null for those and they are
        // passed over.
        if (auto* toggle = dynamic_cast<Toggle*>(e)) {
            toggle->setOn(false);
        }
    }
}

}  // namespace

void collectMarkedGroups(ScreenContext& ctx) {
    ElementTree& tree = ctx.platform.tree;
    MarkedGroups& g = ctx.controls.groups;
    g.infoPages = tree.findShownWithMarker(markers::InfoPage, ctx.controls.infoPagesHolder);
    setShown(g.infoPages, false);
    ctx.controls.infoPageMain->hide();
    g.advancedSettingControls = collect(tree, markers::AdvancedSettingObjects, Collected::Hidden);
    g.barsAndSpeedTexts = collect(tree, markers::SpeedBarsAndSpeedTextsForAll, Collected::Hidden);
    collect(tree, markers::SwitchSlotTarget, Collected::Hidden);
    g.greyedSkillIcons = collect(tree, markers::GreyedScaledIcons, Collected::AsDefined);
    g.dataStripImages = collect(tree, markers::DataStripImage, Collected::AsDefined);
    g.hiddenWhileRunning = collect(tree, markers::RemoveOnCombat, Collected::Hidden);
    const auto perSide = [&](const char* player, const char* enemy) {
        return std::array{collect(tree, player, Collected::AsDefined),
                          collect(tree, enemy, Collected::AsDefined)};
    };
    g.baseSpeedControls = perSide(markers::PlayerBaseSpeedObjects, markers::EnemyBaseSpeedObjects);
    g.runeSpeedControls = perSide(markers::PlayerRuneSpeedObjects, markers::EnemyRuneSpeedObjects);
    g.combatSpeedControls =
        perSide(markers::PlayerCombatSpeedObjects, markers::EnemyCombatSpeedObjects);
    g.runeTypeControls = perSide(markers::PlayerRuneTypeObjects, markers::EnemyRuneTypeObjects);
    g.monsterSearchButtons = collect(tree, markers::SearchMonsterButtons, Collected::AsDefined);
    collect(tree, markers::AllSkillsIcons, Collected::Hidden);
    g.advancedToggles = collect(tree, markers::UntickAllAdvancedToggles, Collected::AsDefined);
    switchOff(g.advancedToggles);
    collect(tree, markers::MonSearchInput, Collected::Hidden);
}

void showSideStartValues(ScreenContext& ctx) {
    for (Side s : kBothSides) {
        const SideSettings& settings = ctx.side(s);
        SideControls& c = ctx.controls.side(s);
        const auto& towers = MonsterRoster::speedTowerArray;
        const auto tower =
            std::find(towers.begin(), towers.end(), static_cast<int>(settings.towerPercent));
        if (tower != towers.end()) {
            c.towerDropdown->setValueWithoutNotify(static_cast<int>(tower - towers.begin()));
        }
        c.buffDurationInput->setText(std::to_string(settings.speedBuffDuration));
        c.debuffDurationInput->setText(std::to_string(settings.speedDebuffDuration));
        c.surgeValueInput->setText(formatShortestPlain(settings.surgeValue));
        c.purgeValueInput->setText(formatShortestPlain(settings.purgeValue));
    }
}

void startCalculation(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    if (ctx.battle.running) {
        return;
    }
    // A run starts from the rows at their ranks, even if a field was still being edited.
    placeHeldRows(ctx);
    startRun(ctx.battle);
    closeAllSearches(ctx);
    // The selectors and targets stay hidden through the run; the advanced panel is offered.
    for (Side s : kBothSides) {
        ctx.screen.switchView(s) = {};
    }
    ctx.screen.settings.advancedOffered = true;
}

void restartCalculation(ScreenContext& ctx) {
    const HandlerScope scope(ctx);
    if (!ctx.battle.running) {
        return;
    }
    restartRun(ctx.battle);
    ctx.screen.settings = {};
    ctx.screen.shownSkill.reset();
    noteCountedEffects(ctx);
    offerSwitches(ctx);
}

void bindRunControls(ScreenContext& ctx) {
    ctx.controls.startButton->onClick = [&ctx] { startCalculation(ctx); };
    ctx.controls.restartButton->onClick = [&ctx] { restartCalculation(ctx); };
}

}  // namespace kt
