#include <algorithm>
#include <cstdint>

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
    ElementTree& tree = platform_.tree;
    infoPages = tree.findShownWithMarker(markers::InfoPage, controls_.infoPagesHolder);
    setShown(infoPages, false);
    controls_.infoPageMain->hide();
    advancedSettingControls = collect(tree, markers::AdvancedSettingObjects, Collected::Hidden);
    barsAndSpeedTexts = collect(tree, markers::SpeedBarsAndSpeedTextsForAll, Collected::Hidden);
    switchTargetControls = collect(tree, markers::SwitchSlotTarget, Collected::Hidden);
    greyedSkillIcons = collect(tree, markers::GreyedScaledIcons, Collected::AsDefined);
    dataStripImages = collect(tree, markers::DataStripImage, Collected::AsDefined);
    hiddenWhileRunning = collect(tree, markers::RemoveOnCombat, Collected::Hidden);
    switchSelectors = collect(tree, markers::SwitchingUnitLocationToggle, Collected::AsDefined);
    playerBaseSpeedControls = collect(tree, markers::PlayerBaseSpeedObjects, Collected::AsDefined);
    enemyBaseSpeedControls = collect(tree, markers::EnemyBaseSpeedObjects, Collected::AsDefined);
    playerRuneSpeedControls = collect(tree, markers::PlayerRuneSpeedObjects, Collected::AsDefined);
    enemyRuneSpeedControls = collect(tree, markers::EnemyRuneSpeedObjects, Collected::AsDefined);
    playerCombatSpeedControls =
        collect(tree, markers::PlayerCombatSpeedObjects, Collected::AsDefined);
    enemyCombatSpeedControls =
        collect(tree, markers::EnemyCombatSpeedObjects, Collected::AsDefined);
    playerRuneTypeControls = collect(tree, markers::PlayerRuneTypeObjects, Collected::AsDefined);
    enemyRuneTypeControls = collect(tree, markers::EnemyRuneTypeObjects, Collected::AsDefined);
    monsterSearchButtons = collect(tree, markers::SearchMonsterButtons, Collected::AsDefined);
    allSkillIcons = collect(tree, markers::AllSkillsIcons, Collected::Hidden);
    advancedToggles = collect(tree, markers::UntickAllAdvancedToggles, Collected::AsDefined);
    switchOff(advancedToggles);
    monsterSearchInputs = collect(tree, markers::MonSearchInput, Collected::Hidden);
    showSideStartValues();
    // The monster each selector shows counts from the first frame.
    for (SlotId id : kAllSlots) {
        UnitSlot& s = slot(id);
        s.monster = controls_.slot(id).dropdown->value();
        s.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(s.monster)]);
    }
    calculateCombatSpeed();
    for (Side side : kBothSides) {
        ATBTextRefresh(side);
    }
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
        ShowAndHideSkills();
        ArrangeSpellsLocation();
        return;
    }
    if (!running) {
        return;
    }
    for (SlotId id : kAllSlots) {
        showBar(id);
    }
}

void KeltoTicks::showBar(SlotId id) {
    const float bar = slot(id).speedbar;
    SlotControls& c = controls_.slot(id);
    ShownBar& shown = shownBars_[index(id)];
    // The label is compared too: other steps (a restart, a refresh) write it as well.
    if (__builtin_bit_cast(std::uint32_t, bar) != shown.bits || c.atbText->text() != shown.text) {
        c.atbText->setText(formatF2(bar));
        shown = {__builtin_bit_cast(std::uint32_t, bar), c.atbText->text()};
    }
    c.atb->setFill(bar / 100.0f);
    c.atb2->setFill(overflowFill(bar));
}

void KeltoTicks::lateUpdate() {
    closeIdleSearchBoxes();
    // An idle frame changes nothing on the screen, and so leaves nothing to look ahead at again.
    if (!screenChanges_.take()) {
        return;
    }
    refreshTuneRanges();
    turnOrder_.refresh(battle);
}

void KeltoTicks::AdvanceAllBars() {
    advanceBars(slots, TickSize);
}

void KeltoTicks::StartCalc() {
    if (running) {
        return;
    }
    startRun(battle);
    closeAllSearches();
    showPhase();
}

void KeltoTicks::RestartCalc() {
    if (!running) {
        return;
    }
    restartRun(battle);
    for (SlotId id : kAllSlots) {
        controls_.slot(id).atb->setFill(0);
        controls_.slot(id).atb2->setFill(0);
    }
    showPhase();
    showBattle();
}

}  // namespace kt
