#include "simulation/battle_effects.h"

#include "model/combat_speed.h"
#include "model/number_text.h"
#include "simulation/bars.h"
#include "simulation/effect_rules.h"
#include "simulation/turn_order.h"

namespace kt {

namespace {

void readDecimal(std::string_view text, float& value) {
    if (const auto parsed = parseDecimal(text)) {
        value = *parsed;
    }
}

void readWhole(std::string_view text, int& value) {
    if (const auto parsed = parseInt32(text)) {
        value = *parsed;
    }
}

// Whether the unit whose turn it is belongs to `side`, the highest bar being `top`.
bool sideIsActing(const Battle& b, Side side, float top) {
    return isReady(top) && sideHasBarAt(b.slots, side, top);
}

bool tabloActs(const Battle& b) {
    return b.actingMonster == skillRow(SkillMonster::Tablo).index;
}

// A buff or debuff switched off by the user ends its count.
void endCount(int& count) {
    count = 0;
}

// Whether a switch may change with the highest bar at `top`: a surge while a unit is ready, a
// purge during Tablo's turn or the other side's, a buff during its own side's turn, a debuff
// during the other side's.
bool allowedAt(const Battle& b, float top, SlotId id, EffectToggle toggle) {
    const Side own = sideOf(id);
    switch (toggle) {
        case EffectToggle::Surge:
            return isReady(top);
        case EffectToggle::Purge:
            return tabloActs(b) || sideIsActing(b, otherSide(own), top);
        case EffectToggle::Buff:
            return sideIsActing(b, own, top);
        case EffectToggle::Debuff:
            break;
    }
    return sideIsActing(b, otherSide(own), top);
}

// The same, looking at the bars afresh: the highest bar found is kept.
bool switchAllowed(Battle& b, SlotId id, EffectToggle toggle) {
    b.topBar = highestBar(b.slots);
    return allowedAt(b, b.topBar, id, toggle);
}

// A buff or debuff lasts `amount` turns when a skill gives it one, else its side's duration.
int countFor(std::optional<float> amount, int sideDuration) {
    return amount ? static_cast<int>(*amount) : sideDuration;
}

bool switchOn(Battle& b, SlotId id, EffectToggle toggle, std::optional<float> amount) {
    UnitSlot& unit = b.slot(id);
    const Side own = sideOf(id);
    const bool allowed = switchAllowed(b, id, toggle);
    switch (toggle) {
        case EffectToggle::Surge:
            if (allowed) {
                unit.surge = true;
            }
            return allowed;
        case EffectToggle::Purge:
            if (allowed) {
                unit.purge = true;
            }
            return allowed;
        case EffectToggle::Buff:
            if (!allowed) {
                endCount(unit.speedBuffCount);
                return false;
            }
            unit.speedBuffCount = countFor(amount, b.side(own).speedBuffDuration);
            b.side(own).activateOnFirstSpeedBuff = true;
            return true;
        case EffectToggle::Debuff:
            break;
    }
    if (!allowed) {
        endCount(unit.speedDebuffCount);
        return false;
    }
    unit.speedDebuffCount = countFor(amount, b.side(own).speedDebuffDuration);
    return true;
}

void switchOff(Battle& b, SlotId id, EffectToggle toggle) {
    UnitSlot& unit = b.slot(id);
    switch (toggle) {
        case EffectToggle::Surge:
            if (switchAllowed(b, id, toggle)) {
                unit.surge = false;
                unit.skillSurgeAmount.reset();
            }
            return;
        case EffectToggle::Purge:
            if (switchAllowed(b, id, toggle)) {
                unit.purge = false;
                unit.skillPurgeAmount.reset();
            }
            return;
        case EffectToggle::Buff:
            endCount(unit.speedBuffCount);
            return;
        case EffectToggle::Debuff:
            endCount(unit.speedDebuffCount);
            return;
    }
}

// Turns a switch on or off; `amount` is a skill's, for a switch it turns on.
bool setSwitch(Battle& b, SlotId id, EffectToggle toggle, bool on, std::optional<float> amount) {
    bool& state = b.slot(id).switches[toggle];
    if (state == on) {
        return true;
    }
    if (!on) {
        state = false;
        switchOff(b, id, toggle);
        return true;
    }
    if (!switchOn(b, id, toggle, amount)) {
        return false;
    }
    state = true;
    return true;
}

}  // namespace

bool switchCanAct(const Battle& b, SlotId id, EffectToggle toggle) {
    const UnitSlot& unit = b.slot(id);
    if (unit.switches[toggle] || allowedAt(b, highestBar(b.slots), id, toggle)) {
        return true;
    }
    // Refused, a buff or debuff still ends its count.
    switch (toggle) {
        case EffectToggle::Buff:
            return unit.speedBuffCount != 0;
        case EffectToggle::Debuff:
            return unit.speedDebuffCount != 0;
        case EffectToggle::Surge:
        case EffectToggle::Purge:
            break;
    }
    return false;
}

void readSideInput(Battle& b, Side s, SideInput input, std::string_view text) {
    SideSettings& side = b.side(s);
    switch (input) {
        case SideInput::SurgeValue:
            return readDecimal(text, side.surgeValue);
        case SideInput::PurgeValue:
            return readDecimal(text, side.purgeValue);
        case SideInput::BuffDuration:
            return readWhole(text, side.speedBuffDuration);
        case SideInput::DebuffDuration:
            return readWhole(text, side.speedDebuffDuration);
    }
}

void updateCombatSpeeds(Battle& b) {
    // The tick size and the unrounded speeds must be current before the effects are worked out
    // from them.
    b.TickSize = computeCombatSpeeds(b.slots, b.sides, b.RTA);
    applySpeedEffects(b);
}

void applySpeedEffects(Battle& b) {
    for (UnitSlot& unit : b.slots) {
        // Starting from the unrounded speed each time keeps repeated calls from stacking a buff on
        // an already buffed speed.
        unit.combatSpeed =
            speedUnderEffects(unit.combatSpeedOriginal, unit.speedBuffCount, unit.speedDebuffCount)
                .combatSpeed;
    }
}

bool switchEffect(Battle& b, SlotId id, EffectToggle toggle, bool on) {
    return setSwitch(b, id, toggle, on, std::nullopt);
}

bool markBySkill(Battle& b, SlotId id, EffectToggle toggle, std::optional<float> amount) {
    if (!setSwitch(b, id, toggle, true, amount)) {
        return false;
    }
    UnitSlot& unit = b.slot(id);
    if (amount && toggle == EffectToggle::Surge && unit.surge) {
        unit.skillSurgeAmount = amount;
    }
    if (amount && toggle == EffectToggle::Purge && unit.purge) {
        unit.skillPurgeAmount = amount;
    }
    return true;
}

float surgeAmount(const Battle& b, SlotId id) {
    return b.slot(id).skillSurgeAmount.value_or(b.side(sideOf(id)).surgeValue);
}

float purgeAmount(const Battle& b, SlotId id) {
    return b.slot(id).skillPurgeAmount.value_or(b.side(otherSide(sideOf(id))).purgeValue);
}

void applySurges(Battle& b) {
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = b.slot(id);
        if (!unit.surge) {
            continue;
        }
        unit.speedbar = unit.speedbar + surgeAmount(b, id);
        unit.surge = false;
        unit.skillSurgeAmount.reset();
        switchEffect(b, id, EffectToggle::Surge, false);
    }
}

void applyPurges(Battle& b) {
    for (SlotId id : kAllSlots) {
        UnitSlot& unit = b.slot(id);
        if (!unit.purge) {
            continue;
        }
        unit.speedbar = purgedBar(unit.speedbar, purgeAmount(b, id));
        unit.purge = false;
        unit.skillPurgeAmount.reset();
        switchEffect(b, id, EffectToggle::Purge, false);
    }
}

}  // namespace kt
