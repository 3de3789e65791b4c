#include "kelto_ticks.h"
#include "model/combat_speed.h"
#include "model/number_text.h"
#include "screen/tied_units.h"

namespace kt {

void KeltoTicks::switchSelectionChanged(Side s, bool check) {
    const auto ids = slotsOf(s);
    if (!check) {
        for (SlotId id : ids) {
            controls_.slot(id).switchTarget->hide();
        }
        const auto tied = tiedUnits(slots, s);
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            Toggle& selector = *controls_.slot(ids[i]).switchSelector;
            if (tied[i]) {
                selector.show();
                // Switching a selector off re-enters this reset, which then finds nothing to do.
                selector.setOn(false);
            } else {
                selector.hide();
            }
        }
        return;
    }
    // A selector hidden while on (its unit stopped being tied) is not the user's choice.
    std::size_t selected = kSlotsPerSide;
    for (std::size_t i = 0; i < kSlotsPerSide && selected == kSlotsPerSide; ++i) {
        const Toggle& selector = *controls_.slot(ids[i]).switchSelector;
        if (selector.shown() && selector.on()) {
            selected = i;
        }
    }
    if (selected == kSlotsPerSide) {
        return;
    }
    const SlotId chosen = ids[selected];
    SlotSwitch& settings = screen.switching(s);
    settings.pickedCombatSpeed = truncateToInt32(slot(chosen).combatSpeed);
    for (SlotId id : ids) {
        if (id != chosen) {
            controls_.slot(id).switchSelector->hide();
        }
    }
    showSwitchTargets(s);
    controls_.slot(chosen).switchTarget->hide();
    settings.pickedMonster = controls_.slot(chosen).dropdown->value();
    settings.pickedRuneSpeed = slot(chosen).runeSpeed;
    settings.pickedSwiftSet = controls_.slot(chosen).swiftSetCheck->on();
    settings.pickedPosition = static_cast<int>(selected) + 1;
}

void KeltoTicks::showSwitchTargets(Side s) {
    const auto ids = slotsOf(s);
    const auto targets = switchTargets(slots, s, screen.switching(s).pickedCombatSpeed);
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        controls_.slot(ids[i]).switchTarget->setShown(targets[i]);
    }
}

// Screen behaviour: a switch swaps what the two slots' inputs show, and their handlers bring
// the battle up to date.
void KeltoTicks::SlotManualInjectTarget(SlotId target) {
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
    BaseSpeedTextRefresh(s);
}

void KeltoTicks::SwitchInjectBack(Side s) {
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
