#include <array>
#include <vector>

#include "kelto_ticks.h"

namespace kt {

namespace {

enum class Shown { Keep, Show, Hide };

// One row of what each phase shows: the controls, how they look during a run and how once
// the run is restarted (Keep leaves them as they are).
struct PhaseRow {
    // A function rather than a list, so the controls are looked up on each call and a group that
    // has been refilled since is seen as it is now. It also lets the table be constexpr.
    std::vector<Element*> (*controls)(KeltoTicks&);
    Shown running;
    Shown settingUp;
};

// The member is a template argument, so each instance is a plain function that fits
// PhaseRow::controls.
template <auto SideControls::*member>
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
    PhaseRow{single<&ScreenControls::playAsShownHolder>, Show, Hide},
    PhaseRow{single<&ScreenControls::totalTurnCount>, Show, Hide},
    PhaseRow{bothSides<&SideControls::turnCountLabel>, Show, Hide},
    PhaseRow{[](KeltoTicks& kt) {
                 const auto& dropdowns = kt.controls().secondaryDropDowns;
                 return std::vector<Element*>(dropdowns.begin(), dropdowns.end());
             },
             Hide, Keep},
    PhaseRow{groupOf<&K::monsterSearchButtons>, Hide, Show},
    PhaseRow{groupOf<&K::switchTargetControls>, Hide, Keep},
    PhaseRow{groupOf<&K::switchSelectors>, Hide, Show},
    PhaseRow{groupOf<&K::greyedSkillIcons>, Hide, Show},
    PhaseRow{groupOf<&K::dataStripImages>, Hide, Show},
    PhaseRow{groupOf<&K::hiddenWhileRunning>, Hide, Hide},
    PhaseRow{groupOf<&K::playerBaseSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::playerRuneSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::playerCombatSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::playerRuneTypeControls>, Hide, Show},
    PhaseRow{groupOf<&K::enemyBaseSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::enemyRuneSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::enemyCombatSpeedControls>, Hide, Show},
    PhaseRow{groupOf<&K::enemyRuneTypeControls>, Hide, Show},
    PhaseRow{bothSides<&SideControls::leadHolder>, Hide, Show},
    PhaseRow{bothSides<&SideControls::towerHolder>, Hide, Show},
    PhaseRow{single<&ScreenControls::hideAdvancedButton>, Show, Hide},
    PhaseRow{single<&ScreenControls::hideSimpleButton>, Keep, Hide},
    PhaseRow{groupOf<&K::advancedSettingControls>, Keep, Hide},
    PhaseRow{groupOf<&K::allSkillIcons>, Keep, Hide},
    PhaseRow{single<&ScreenControls::hideEnemyAutoBuildButtons>, Hide, Show},
    PhaseRow{single<&ScreenControls::hideTickSizeButtons>, Hide, Show},
    PhaseRow{groupOf<&K::barsAndSpeedTexts>, Show, Hide},
};

}  // namespace

// Shows the controls of the phase the battle is in: a run, or setting up for one.
void KeltoTicks::showPhase() {
    for (const PhaseRow& row : kPhaseRows) {
        const Shown shown = running ? row.running : row.settingUp;
        if (shown == Keep) {
            continue;
        }
        for (Element* e : row.controls(*this)) {
            e->setShown(shown == Show);
        }
    }
    for (SlotId id : kAllSlots) {
        controls_.slot(id).dropdown->setInteractive(!running);
    }
}

}  // namespace kt
