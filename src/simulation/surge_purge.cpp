#include "kelto_ticks.h"
#include "model/number_text.h"
#include "simulation/effect_rules.h"
#include "simulation/turn_order.h"

namespace kt {

namespace {

// A decimal value from its input, read with a point; empty or unreadable text keeps the old one.
void readValue(const TextInput& input, float& value) {
    if (input.text().empty()) {
        return;
    }
    if (const auto parsed = parseDecimal(input.text())) {
        value = *parsed;
    }
}

}  // namespace

// While any unit is ready, any unit of either side can be surged.
void KeltoTicks::ATBSurge(SlotId id, bool check) {
    CalcCurrntMaxBar();
    if (isReady(currntMaxBar)) {
        slot(id).surge = check;
    } else {
        controls_.slot(id).surgeToggle->setOn(false);
    }
}

// A side purges the other side's units during the turn of one of its own; while a Tablo acts,
// any unit can be purged.
void KeltoTicks::ATBPurge(SlotId id, bool check) {
    CalcCurrntMaxBar();
    if (ThisTurnsUnitReferenceValue == skillRow(SkillMonster::Tablo).index) {
        slot(id).purge = check;
        return;
    }
    if (isReady(currntMaxBar) && sideHasBarAt(slots, otherSide(sideOf(id)), currntMaxBar)) {
        slot(id).purge = check;
    } else {
        controls_.slot(id).purgeToggle->setOn(false);
    }
}

void KeltoTicks::ATBSurgeInputFunction(Side s) {
    readValue(*controls_.side(s).surgeValueInput, side(s).surgeValue);
}

void KeltoTicks::ATBPurgeInputFunction(Side s) {
    readValue(*controls_.side(s).purgeValueInput, side(s).purgeValue);
}

// A surge uses the surged unit's own side's value and has no upper limit.
void KeltoTicks::surge() {
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = slot(id);
        if (!unit.surge) {
            continue;
        }
        unit.surge = false;
        unit.speedbar = unit.speedbar + side(sideOf(id)).surgeValue;
        controls_.slot(id).surgeToggle->setOn(false);
    }
}

// A purge uses the value of the side opposite to the purged unit.
void KeltoTicks::purge() {
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = slot(id);
        if (!unit.purge) {
            continue;
        }
        unit.speedbar = purgedBar(unit.speedbar, side(otherSide(sideOf(id))).purgeValue);
        unit.purge = false;
        controls_.slot(id).purgeToggle->setOn(false);
    }
}

}  // namespace kt
