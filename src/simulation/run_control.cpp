/*
 * Runs the simulation on the screen: sets the start state, begins and resets a run, and redraws
 * the bars. screenStart gathers the marked elements into lists, so it must come first; StartCalc
 * and RestartCalc show or hide those lists as a run begins and ends. Two flags steer update: start
 * says that a run is on, and maxCalcCompleted that the opening ticks have brought a bar to 100.
 * Until then update makes one tick per call; afterwards it draws the bars, and ticks come from
 * ManualTicks.
 */
#include <algorithm>

#include "kelto_ticks.h"
#include "model/number_text.h"
#include "screen/screen_definition.h"
#include "simulation/bars.h"

namespace kt {

namespace {

// The search runs before anything in the group is hidden, so the returned list still reaches the
// elements afterwards.
std::vector<Element*> collect(ElementTree& tree, const char* marker, bool hide) {
    std::vector<Element*> found = tree.findShownWithMarker(marker);
    if (hide) {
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
        // Elements that are not toggles give null here and are left alone.
        if (auto* toggle = dynamic_cast<Toggle*>(e)) {
            toggle->setOn(false);
        }
    }
}

}  // namespace

void KeltoTicks::screenStart() {
    ElementTree& tree = platform_.tree;
    InfoPagesArray = tree.findShownWithMarker(markers::InfoPage, controls_.infoPagesHolder);
    setShown(InfoPagesArray, false);
    controls_.infoPageMain->hide();
    AdvanceScriptsArray = collect(tree, markers::AdvancedSettingObjects, true);
    SpeedBarsAndSpeedTextsScriptArray = collect(tree, markers::SpeedBarsAndSpeedTextsForAll, true);
    SwitchSlotTargetScriptArray = collect(tree, markers::SwitchSlotTarget, true);
    GreyedScaledIconsScriptArray = collect(tree, markers::GreyedScaledIcons, false);
    DataStripImageScriptArray = collect(tree, markers::DataStripImage, false);
    RemoveOnCombatScriptArray = collect(tree, markers::RemoveOnCombat, true);
    SwitchingUnitLocationToggleScriptsArray =
        collect(tree, markers::SwitchingUnitLocationToggle, false);
    PlayerBaseSpeedScriptsArray = collect(tree, markers::PlayerBaseSpeedObjects, false);
    EnemyBaseSpeedScriptsArray = collect(tree, markers::EnemyBaseSpeedObjects, false);
    PlayerRuneSpeedScriptArray = collect(tree, markers::PlayerRuneSpeedObjects, false);
    EnemyRuneSpeedScriptArray = collect(tree, markers::EnemyRuneSpeedObjects, false);
    PlayerCombatSpeedScriptArray = collect(tree, markers::PlayerCombatSpeedObjects, false);
    EnemyCombatSpeedScriptArray = collect(tree, markers::EnemyCombatSpeedObjects, false);
    PlayerRuneTypeScriptArray = collect(tree, markers::PlayerRuneTypeObjects, false);
    EnemyRuneTypeScriptArray = collect(tree, markers::EnemyRuneTypeObjects, false);
    SearchMonsterButtonsScriptsArray = collect(tree, markers::SearchMonsterButtons, false);
    AllSkillsIconsArray = collect(tree, markers::AllSkillsIcons, true);
    UntickAllAdvanceTogglesSciptsArray = collect(tree, markers::UntickAllAdvancedToggles, false);
    switchOff(UntickAllAdvanceTogglesSciptsArray);
    MonSearchInputScriptArray = collect(tree, markers::MonSearchInput, true);
    showSideStartValues();
    // The monster each selector shows counts from the first frame.
    for (SlotId id : kAllSlots) {
        // The selector's value is used directly as an index into MonsArray, so its options must
        // keep the order of that array. The speeds are set before calculateCombatSpeed so that it
        // starts from them.
        slot(id).baseSpeed = static_cast<float>(
            roster().MonsArray[static_cast<std::size_t>(controls_.slot(id).dropdown->value())]);
    }
    calculateCombatSpeed();
    for (Side side : kBothSides) {
        CombatTextRefresh(side);
    }
    for (Side side : kBothSides) {
        BaseSpeedTextRefresh(side);
    }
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
        // The dropdown option is the position of the tower percentage in speedTowerArray: a match
        // on the third entry selects option 2. The percentage loses its fraction before the
        // comparison, and without a match the dropdown keeps its value.
        const auto tower = std::find(towers.begin(), towers.end(),
                                     static_cast<int>(settings.towerPercentMultiplaier));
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
    // Measured before this call's tick, so a tick that lifts a bar to 100 is noticed on the next
    // call. Once the opening ticks are done the value is left as it is.
    if (!maxCalcCompleted) {
        maxInitialTicks = highestBar(slots);
    }
    if (platform_.keyboard.spaceReleasedThisFrame()) {
        ArrangePlayerSlots();
        ArrangeEnemySlots();
    }
    if (!start) {
        return;
    }
    // With a highest bar of 98 this adds a tick and returns without drawing; at 104 it falls
    // through, draws the bars and ends the opening phase.
    if (maxInitialTicks < 100 && !maxCalcCompleted) {
        InitialTicks();
        return;
    }
    for (Side side : kBothSides) {
        for (SlotId id : slotsOf(side)) {
            controls_.slot(id).atbText->setText(formatF2(slot(id).speedbar));
        }
        for (SlotId id : slotsOf(side)) {
            // The fill is a fraction of a full bar, so 45 gives 0.45. A bar above 100 gives more
            // than 1, and atb2 below takes the overflowFill of the same bar.
            controls_.slot(id).atb->setFill(slot(id).speedbar / 100.0f);
        }
    }
    for (SlotId id : kAllSlots) {
        controls_.slot(id).atb2->setFill(overflowFill(slot(id).speedbar));
    }
    // Keeps the automatic ticks off until RestartCalc. Without it, a turn that empties the leading
    // bar could leave all bars under 100 and set them going again.
    maxCalcCompleted = true;
}

void KeltoTicks::lateUpdate() {
    closeIdleSearchBoxes();
}

void KeltoTicks::AdvanceAllBars() {
    advanceBars(slots, TickSize);
}

// One opening tick. Unlike ManualTicks it ends no turn, applies no pending surge or purge and does
// not recalculate the combat speeds.
void KeltoTicks::InitialTicks() {
    AdvanceAllBars();
    ShowAndHideSkills();
    ArrangeSpellsLocation();
}

void KeltoTicks::StartCalc() {
    if (start) {
        return;
    }
    start = true;
    ScreenControls& c = controls_;
    c.restartHolder->show();
    c.startHolder->hide();
    c.addTickHolder->show();
    c.addTurnHolder->show();
    c.totalTurnCount->show();
    for (Side side : kBothSides) {
        c.side(side).turnCountLabel->show();
    }
    closeAllSearches();
    for (Dropdown* d : c.secondaryDropDowns) {
        d->hide();
    }
    // RestartCalc shows these groups again, except SwitchSlotTargetScriptArray and
    // RemoveOnCombatScriptArray, which screenStart hides too.
    for (const auto* group :
         {&SearchMonsterButtonsScriptsArray, &SwitchSlotTargetScriptArray,
          &SwitchingUnitLocationToggleScriptsArray, &GreyedScaledIconsScriptArray,
          &DataStripImageScriptArray, &RemoveOnCombatScriptArray, &PlayerBaseSpeedScriptsArray,
          &PlayerRuneSpeedScriptArray, &PlayerCombatSpeedScriptArray, &PlayerRuneTypeScriptArray,
          &EnemyBaseSpeedScriptsArray, &EnemyRuneSpeedScriptArray, &EnemyCombatSpeedScriptArray,
          &EnemyRuneTypeScriptArray}) {
        setShown(*group, false);
    }
    for (Side side : kBothSides) {
        c.side(side).leadHolder->hide();
    }
    for (Side side : kBothSides) {
        c.side(side).towerHolder->hide();
    }
    c.hideAdvancedButton->show();
    c.hideEnemyAutoBuildButtons->hide();
    c.hideTickSizeButtons->hide();
    setShown(SpeedBarsAndSpeedTextsScriptArray, true);
    for (SlotId id : kAllSlots) {
        // CheckWhosTurnItIS reads the acting monster from this dropdown, so a new choice during a
        // run would change whose skill may be played.
        c.slot(id).dropdown->setInteractive(false);
    }
}

void KeltoTicks::RestartCalc() {
    if (!start) {
        return;
    }
    ScreenControls& c = controls_;
    for (Side side : kBothSides) {
        for (SlotId id : slotsOf(side)) {
            slot(id).speedbar = 0;
        }
        for (SlotId id : slotsOf(side)) {
            c.slot(id).atb->setFill(0);
        }
        for (SlotId id : slotsOf(side)) {
            c.slot(id).atb2->setFill(0);
        }
    }
    for (auto& s : slots) {
        s.speedBuffCount = 0;
        s.speedDebuffCount = 0;
    }
    setShown(AllSkillsIconsArray, false);
    setShown(SearchMonsterButtonsScriptsArray, true);
    switchOff(UntickAllAdvanceTogglesSciptsArray);
    // A pending effect must not leak into the next run.
    for (auto& s : slots) {
        // The flags are cleared directly because ATBSurge leaves them unchanged while no bar is
        // ready, and the bars are all at zero by now.
        s.surge = false;
        s.purge = false;
    }
    setShown(SwitchingUnitLocationToggleScriptsArray, true);
    setShown(GreyedScaledIconsScriptArray, true);
    setShown(DataStripImageScriptArray, true);
    setShown(RemoveOnCombatScriptArray, false);
    maxCalcCompleted = false;
    start = false;
    c.startHolder->show();
    c.restartHolder->hide();
    c.addTickHolder->hide();
    c.addTurnHolder->hide();
    totalTurnCount = 0;
    c.totalTurnCount->hide();
    c.totalTurnCount->setText("0");
    for (Side side : kBothSides) {
        this->side(side).turnCount = 0;
        c.side(side).turnCountLabel->hide();
        c.side(side).turnCountLabel->setText("0");
    }
    for (const auto* group :
         {&PlayerBaseSpeedScriptsArray, &PlayerRuneSpeedScriptArray, &PlayerCombatSpeedScriptArray,
          &PlayerRuneTypeScriptArray, &EnemyBaseSpeedScriptsArray, &EnemyRuneSpeedScriptArray,
          &EnemyCombatSpeedScriptArray, &EnemyRuneTypeScriptArray}) {
        setShown(*group, true);
    }
    for (Side side : kBothSides) {
        c.side(side).leadHolder->show();
    }
    for (Side side : kBothSides) {
        c.side(side).towerHolder->show();
    }
    c.hideAdvancedButton->hide();
    c.hideSimpleButton->hide();
    setShown(AdvanceScriptsArray, false);
    c.hideEnemyAutoBuildButtons->show();
    // Comes after the buff and debuff counts are zeroed, so that no effect of the finished run is
    // left when the speeds are worked out.
    calculateCombatSpeed();
    c.hideTickSizeButtons->show();
    setShown(SpeedBarsAndSpeedTextsScriptArray, false);
    for (SlotId id : kAllSlots) {
        c.slot(id).dropdown->setInteractive(true);
    }
}

}  // namespace kt
