#include <algorithm>
#include <array>

#include "kelto_ticks.h"
#include "model/number_text.h"
#include "screen/screen_definition.h"
#include "simulation/bars.h"
#include "simulation/battle_turns.h"

namespace kt {

namespace {

// Whether a group is hidden once collected, or left as the screen definition shows it.
enum class Collected { Hidden, AsDefined };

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
        if (auto* toggle = dynamic_cast<Toggle*>(e)) {
            toggle->setOn(false);
        }
    }
}

}  // namespace

void KeltoTicks::screenStart() {
    const HandlerScope scope(*this);
    ElementTree& tree = platform_.tree;
    MarkedGroups& g = controls_.groups;
    g.infoPages = tree.findShownWithMarker(markers::InfoPage, controls_.infoPagesHolder);
    setShown(g.infoPages, false);
    controls_.infoPageMain->hide();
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
    showSideStartValues();
    // The monster each selector shows counts from the first frame.
    for (SlotId id : kAllSlots) {
        UnitSlot& s = slot(id);
        s.monster = controls_.slot(id).dropdown->value();
        s.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(s.monster)]);
    }
    calculateCombatSpeed();
    ArrangePlayerSlots();
    ArrangeEnemySlots();
}

void KeltoTicks::showSideStartValues() {
    for (Side s : kBothSides) {
        const SideSettings& settings = side(s);
        SideControls& c = controls_.side(s);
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

void KeltoTicks::update() {
    if (platform_.keyboard.spaceReleasedThisFrame()) {
        ArrangePlayerSlots();
        ArrangeEnemySlots();
    }
    if (playStartUpFrame(battle)) {
        // The start-up frame is rendered as a handler is; its bars show once it is over.
        const HandlerScope scope(*this);
        ShowAndHideSkills();
        ArrangeSpellsLocation();
        return;
    }
    if (battle.running && render_.renderBars(battle)) {
        lookAheadDue_ = true;
    }
}

void KeltoTicks::lateUpdate() {
    closeIdleSearchBoxes();
    // Nothing that could change what the strip and the tune lines show happened since the last
    // frame: there is nothing to look ahead at again.
    if (!lookAheadDue_) {
        return;
    }
    lookAheadDue_ = false;
    if (findTuneRanges()) {
        renderScreen();
    }
    turnOrder_.refresh(battle);
}

void KeltoTicks::AdvanceAllBars() {
    advanceBars(battle.slots, battle.TickSize);
}

void KeltoTicks::StartCalc() {
    const HandlerScope scope(*this);
    if (battle.running) {
        return;
    }
    // A run starts from the rows at their ranks, even if a field was still being edited.
    placeHeldRows();
    startRun(battle);
    closeAllSearches();
    // The selectors and targets stay hidden through the run; the advanced panel is offered.
    for (Side s : kBothSides) {
        screen.switchView(s) = {};
    }
    screen.settings.advancedOffered = true;
}

void KeltoTicks::RestartCalc() {
    const HandlerScope scope(*this);
    if (!battle.running) {
        return;
    }
    restartRun(battle);
    screen.settings = {};
    screen.shownSkill.reset();
    noteCountedEffects();
    offerSwitches();
}

}  // namespace kt
