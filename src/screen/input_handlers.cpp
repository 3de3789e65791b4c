#include "kelto_ticks.h"
#include "model/number_text.h"

namespace kt {

namespace {

float leaderPercentOf(const Dropdown& selector) {
    return static_cast<float>(
        MonsterRoster::speedLeadArray[static_cast<std::size_t>(selector.value())]);
}

}  // namespace

void KeltoTicks::recalculateAfterInput(Side s) {
    calculateCombatSpeed();
    ArrangeSlots(s);
}

void KeltoTicks::HandleInputData(SlotId id) {
    const HandlerScope scope(*this);
    UnitSlot& s = slot(id);
    SlotControls& c = controls_.slot(id);
    s.monster = c.dropdown->value();
    s.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(s.monster)]);
    recalculateAfterInput(sideOf(id));
}

void KeltoTicks::RuneSpeedInputFunction(SlotId id) {
    const HandlerScope scope(*this);
    UnitSlot& s = slot(id);
    SlotControls& c = controls_.slot(id);
    const std::string& text = c.runeSpeedInput->text();
    if (text.empty()) {
        s.runeSpeed = 0;
    } else if (auto value = parseInt32(text)) {
        s.runeSpeed = static_cast<float>(*value);
    } else {
        return;
    }
    recalculateAfterInput(sideOf(id));
}

void KeltoTicks::SwiftCheck(SlotId id, bool check) {
    const HandlerScope scope(*this);
    slot(id).swiftSet = check;
    recalculateAfterInput(sideOf(id));
}

void KeltoTicks::SpeedLeadCheck(Side s, bool check) {
    const HandlerScope scope(*this);
    SideSettings& settings = side(s);
    SideControls& c = controls_.side(s);
    settings.useLeaderSkill = check;
    if (check) {
        c.leaderDropdown->show();
        settings.leaderPercent = leaderPercentOf(*c.leaderDropdown);
    } else {
        c.leaderDropdown->hide();
    }
    recalculateAfterInput(s);
}

void KeltoTicks::LeaderSkillInputToggle(Side s) {
    const HandlerScope scope(*this);
    side(s).leaderPercent = leaderPercentOf(*controls_.side(s).leaderDropdown);
    recalculateAfterInput(s);
}

void KeltoTicks::TowerSpeedInputToggle(Side s) {
    const HandlerScope scope(*this);
    side(s).towerPercent =
        static_cast<float>(MonsterRoster::speedTowerArray[static_cast<std::size_t>(
            controls_.side(s).towerDropdown->value())]);
    recalculateAfterInput(s);
}

}  // namespace kt
