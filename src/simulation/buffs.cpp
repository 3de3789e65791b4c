#include <string>

#include "kelto_ticks.h"
#include "model/number_text.h"
#include "simulation/effect_rules.h"
#include "simulation/turn_order.h"

namespace kt {

namespace {

// A whole-number duration from its input; empty or unreadable text keeps the old one.
void readDuration(const TextInput& input, int& duration) {
    if (input.text().empty()) {
        return;
    }
    if (const auto value = parseInt32(input.text())) {
        duration = *value;
    }
}

}  // namespace

// A side buffs its own units during the turn of one of them.
void KeltoTicks::SpeedBuff(SlotId id, bool check) {
    if (!check) {
        // Add one tick switches the toggles off and keeps the counts; the user ends the effect.
        if (debuffRemovalSafe == 0) {
            slot(id).speedBuffCount = 0;
        }
        return;
    }
    CalcCurrntMaxBar();
    const Side own = sideOf(id);
    if (isReady(currntMaxBar) && sideHasBarAt(slots, own, currntMaxBar)) {
        slot(id).speedBuffCount = side(own).speedBuffDuration;
        side(own).activateOnFirstSpeedBuff = true;
    } else {
        controls_.slot(id).buffToggle->setOn(false);
    }
}

// A side debuffs the other side's units during the turn of one of its own.
void KeltoTicks::SpeedDebuff(SlotId id, bool check) {
    if (!check) {
        if (debuffRemovalSafe == 0) {
            slot(id).speedDebuffCount = 0;
        }
        return;
    }
    CalcCurrntMaxBar();
    if (isReady(currntMaxBar) && sideHasBarAt(slots, otherSide(sideOf(id)), currntMaxBar)) {
        slot(id).speedDebuffCount = side(sideOf(id)).speedDebuffDuration;
    } else {
        controls_.slot(id).debuffToggle->setOn(false);
    }
}

void KeltoTicks::SpeedBuffInput(Side s) {
    readDuration(*controls_.side(s).buffDurationInput, side(s).speedBuffDuration);
}

void KeltoTicks::SpeedDebuffInput(Side s) {
    readDuration(*controls_.side(s).debuffDurationInput, side(s).speedDebuffDuration);
}

void KeltoTicks::applySpeedBuffAndDebuffs() {
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = slot(id);
        SlotControls& c = controls_.slot(id);
        const SpeedUnderEffects effect =
            speedUnderEffects(unit.combatSpeedOriginal, unit.speedBuffCount, unit.speedDebuffCount);
        unit.combatSpeed = effect.combatSpeed;
        c.buffMark->setShown(effect.buffMark);
        c.debuffMark->setShown(effect.debuffMark);
        c.buffText->setText(std::to_string(unit.speedBuffCount));
        c.debuffText->setText(std::to_string(unit.speedDebuffCount));
    }
}

void KeltoTicks::UntickAllBuffsAndDebuffsUI() {
    for (SlotId id : kAllSlots) {
        controls_.slot(id).buffToggle->setOn(false);
    }
    for (SlotId id : kAllSlots) {
        controls_.slot(id).debuffToggle->setOn(false);
    }
}

}  // namespace kt
