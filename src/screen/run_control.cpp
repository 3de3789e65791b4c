#include <algorithm>

#include "kelto_ticks.h"
#include "model/number_text.h"
#include "screen/screen_definition.h"
#include "simulation/bars.h"
#include "simulation/battle_turns.h"

namespace kt {

namespace {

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
    if (!start) {
        return;
    }
    for (SlotId id : kAllSlots) {
        SlotControls& c = controls_.slot(id);
        c.atbText->setText(formatF2(slot(id).speedbar));
        c.atb->setFill(slot(id).speedbar / 100.0f);
        c.atb2->setFill(overflowFill(slot(id).speedbar));
    }
}

void KeltoTicks::lateUpdate() {
    closeIdleSearchBoxes();
    refreshTuneRanges();
}

void KeltoTicks::AdvanceAllBars() {
    advanceBars(slots, TickSize);
}

void KeltoTicks::InitialTicks() {
    AdvanceAllBars();
    ShowAndHideSkills();
    ArrangeSpellsLocation();
}

namespace {

enum class Shown { Keep, Show, Hide };

// One row of what each phase shows: the controls, how they look during a run and how once
// the run is restarted (Keep leaves them as they are).
struct PhaseRow {
    std::vector<Element*> (*controls)(KeltoTicks&);
    Shown running;
    Shown settingUp;
};

template <Element* SideControls::*member>
std::vector<Element*> bothSides(KeltoTicks& kt) {
    return {kt.controls().side(Side::Player).*member, kt.controls().side(Side::Enemy).*member};
}

template <std::vector<Element*> KeltoTicks::*group>
std::vector<Element*> groupOf(KeltoTicks& kt) {
    return kt.*group;
}

template <auto ScreenControls::*member>
std::vector<Element*> single(KeltoTicks& kt) {
    return {kt.controls().*member};
}

using enum Shown;
using K = KeltoTicks;

constexpr std::array kPhaseRows = {
    PhaseRow{single<&ScreenControls::restartHolder>, Show, Hide},
    PhaseRow{single<&ScreenControls::startHolder>, Hide, Show},
    PhaseRow{single<&ScreenControls::addTickHolder>, Show, Hide},
    PhaseRow{single<&ScreenControls::addTurnHolder>, Show, Hide},
    PhaseRow{single<&ScreenControls::totalTurnCount>, Show, Hide},
    PhaseRow{[](KeltoTicks& kt) -> std::vector<Element*> {
                 return {kt.controls().side(Side::Player).turnCountLabel,
                         kt.controls().side(Side::Enemy).turnCountLabel};
             },
             Show, Hide},
    PhaseRow{[](KeltoTicks& kt) {
                 const auto& dropdowns = kt.controls().secondaryDropDowns;
                 return std::vector<Element*>(dropdowns.begin(), dropdowns.end());
             },
             Hide, Keep},
    PhaseRow{groupOf<&K::SearchMonsterButtonsScriptsArray>, Hide, Show},
    PhaseRow{groupOf<&K::SwitchSlotTargetScriptArray>, Hide, Keep},
    PhaseRow{groupOf<&K::SwitchingUnitLocationToggleScriptsArray>, Hide, Show},
    PhaseRow{groupOf<&K::GreyedScaledIconsScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::DataStripImageScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::RemoveOnCombatScriptArray>, Hide, Hide},
    PhaseRow{groupOf<&K::PlayerBaseSpeedScriptsArray>, Hide, Show},
    PhaseRow{groupOf<&K::PlayerRuneSpeedScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::PlayerCombatSpeedScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::PlayerRuneTypeScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::EnemyBaseSpeedScriptsArray>, Hide, Show},
    PhaseRow{groupOf<&K::EnemyRuneSpeedScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::EnemyCombatSpeedScriptArray>, Hide, Show},
    PhaseRow{groupOf<&K::EnemyRuneTypeScriptArray>, Hide, Show},
    PhaseRow{bothSides<&SideControls::leadHolder>, Hide, Show},
    PhaseRow{bothSides<&SideControls::towerHolder>, Hide, Show},
    PhaseRow{single<&ScreenControls::hideAdvancedButton>, Show, Hide},
    PhaseRow{single<&ScreenControls::hideSimpleButton>, Keep, Hide},
    PhaseRow{groupOf<&K::AdvanceScriptsArray>, Keep, Hide},
    PhaseRow{groupOf<&K::AllSkillsIconsArray>, Keep, Hide},
    PhaseRow{single<&ScreenControls::hideEnemyAutoBuildButtons>, Hide, Show},
    PhaseRow{single<&ScreenControls::hideTickSizeButtons>, Hide, Show},
    PhaseRow{groupOf<&K::SpeedBarsAndSpeedTextsScriptArray>, Show, Hide},
};

}  // namespace

// Shows the controls of the phase the battle is in: a run, or setting up for one.
void KeltoTicks::showPhase() {
    for (const PhaseRow& row : kPhaseRows) {
        const Shown shown = start ? row.running : row.settingUp;
        if (shown == Keep) {
            continue;
        }
        for (Element* e : row.controls(*this)) {
            e->setShown(shown == Show);
        }
    }
    for (SlotId id : kAllSlots) {
        controls_.slot(id).dropdown->setInteractive(!start);
    }
}

void KeltoTicks::StartCalc() {
    if (start) {
        return;
    }
    startRun(battle);
    showPhase();
}

void KeltoTicks::RestartCalc() {
    if (!start) {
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
