#include "kelto_ticks.h"
#include "model/combat_speed.h"
#include "model/number_text.h"
#include "screen/tied_units.h"

namespace kt {

void KeltoTicks::offerSwitches() {
    if (battle.running) {
        return;
    }
    for (Side s : kBothSides) {
        screen.switchView(s) = SwitchView{tiedUnits(battle.slots, s), {}, false};
    }
}

void KeltoTicks::switchSelectionChanged(Side s, bool check) {
    const HandlerScope scope(*this);
    SwitchView& view = screen.switchView(s);
    if (!check) {
        // Ends the selection: the targets go and the tied units' selectors are offered again.
        view = SwitchView{tiedUnits(battle.slots, s), {}, false};
        return;
    }
    const auto ids = slotsOf(s);
    // A selector that does not show (its unit stopped being tied) is not the user's choice.
    std::size_t selected = kSlotsPerSide;
    for (std::size_t i = 0; i < kSlotsPerSide && selected == kSlotsPerSide; ++i) {
        if (view.selectors[i] && controls_.slot(ids[i]).switchSelector->on()) {
            selected = i;
        }
    }
    if (selected == kSlotsPerSide) {
        return;
    }
    const SlotId chosen = ids[selected];
    SlotSwitch& settings = screen.switching(s);
    settings.pickedCombatSpeed = truncateToInt32(slot(chosen).combatSpeed);
    view.selectors = {};
    view.selectors[selected] = true;
    view.targets = switchTargets(battle.slots, s, settings.pickedCombatSpeed);
    view.targets[selected] = false;
    view.picking = true;
    settings.pickedMonster = controls_.slot(chosen).dropdown->value();
    settings.pickedRuneSpeed = slot(chosen).runeSpeed;
    settings.pickedSwiftSet = controls_.slot(chosen).swiftSetCheck->on();
    settings.pickedPosition = static_cast<int>(selected) + 1;
}

// Screen behaviour: a switch swaps what the two slots' inputs show, and their handlers bring
// the battle up to date.
void KeltoTicks::SlotManualInjectTarget(SlotId target) {
    const HandlerScope scope(*this);
    const Side s = sideOf(target);
    SlotSwitch& settings = screen.switching(s);
    SlotControls& c = controls_.slot(target);
    settings.targetMonster = c.dropdown->value();
    settings.targetRuneSpeed = slot(target).runeSpeed;
    settings.targetSwiftSet = c.swiftSetCheck->on();
    // Each write runs the slot's own input handler when it changes the value; the recalculation
    // that follows ends the selection on screen but leaves the saved values alone.
    c.dropdown->setValue(settings.pickedMonster);
    c.runeSpeedInput->setText(formatShortestPlain(settings.pickedRuneSpeed));
    c.swiftSetCheck->setOn(settings.pickedSwiftSet);
    SwitchInjectBack(s);
}

void KeltoTicks::SwitchInjectBack(Side s) {
    const HandlerScope scope(*this);
    const SlotSwitch& settings = screen.switching(s);
    if (settings.pickedPosition < 1 || settings.pickedPosition > static_cast<int>(kSlotsPerSide)) {
        return;
    }
    SlotControls& c =
        controls_.slot(slotOf(s, static_cast<std::size_t>(settings.pickedPosition - 1)));
    c.dropdown->setValue(settings.targetMonster);
    c.runeSpeedInput->setText(formatShortestPlain(settings.targetRuneSpeed));
    c.swiftSetCheck->setOn(settings.targetSwiftSet);
}

}  // namespace kt
