#include "screen/lineup_entry.h"

#include <algorithm>
#include <cmath>

#include "kelto_ticks.h"
#include "model/number_field_text.h"
#include "model/number_text.h"

namespace kt {

namespace {

// A selector set to the option it already shows raises no event; the user's way to get the
// same result is to pick it again, which is what running its handler stands for.
void pick(Dropdown& selector, int option) {
    if (selector.value() == option) {
        if (selector.onValueChanged) {
            selector.onValueChanged();
        }
        return;
    }
    selector.setValue(option);
}

int leaderOption(int percent) {
    const auto& table = MonsterRoster::speedLeadArray;
    return static_cast<int>(std::find(table.begin(), table.end(), percent) - table.begin());
}

// What was seen goes into the scan panel's fields, when the screen has the panel.
void enterSightings(ElementTree& tree, const EnemySightings& sightings) {
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        const auto& seen = sightings[letter];
        if (!seen) {
            continue;
        }
        const std::string prefix =
            "enemyPlayer" + std::string(1, letterOf(slotOf(Side::Enemy, letter))) + "Scan";
        auto* field = dynamic_cast<TextInput*>(tree.find(prefix + "SeenInput"));
        auto* movedFirst = dynamic_cast<Toggle*>(tree.find(prefix + "MovedFirstToggle"));
        if (field == nullptr || movedFirst == nullptr) {
            continue;
        }
        if (seen->movedFirst) {
            movedFirst->setOn(true);
        } else {
            field->setText(std::to_string(seen->percent));
        }
    }
}

}  // namespace

LineUp lineUpOf(KeltoTicks& calculator) {
    ScreenControls& c = calculator.controls();
    LineUp lineUp;
    for (SlotId id : kAllSlots) {
        const SlotControls& row = c.slot(id);
        SlotSetUp& slot = lineUp.slot(id);
        slot.monster = row.dropdown->value();
        slot.runeSpeed = row.runeSpeedInput->text();
        slot.swiftSet = row.swiftSetCheck->on();
    }
    for (Side s : kBothSides) {
        const SideControls& controls = c.side(s);
        const SideSettings& settings = calculator.side(s);
        SideSetUp& side = lineUp.side(s);
        side.leaderSkill = controls.leaderToggle->on();
        side.leaderPercent = MonsterRoster::speedLeadArray[static_cast<std::size_t>(
            controls.leaderDropdown->value())];
        side.towerPercent = static_cast<int>(std::lround(settings.towerPercent));
        side.buffDuration = settings.speedBuffDuration;
        side.debuffDuration = settings.speedDebuffDuration;
        side.surgeValue = settings.surgeValue;
        side.purgeValue = settings.purgeValue;
    }
    lineUp.mode = calculator.battle.RTA ? BattleMode::RealTimeArena : BattleMode::Arena;
    lineUp.enemySightings = calculator.battle.enemySightings;
    return lineUp;
}

LineUp lineUpToCopy(KeltoTicks& calculator) {
    LineUp lineUp = lineUpOf(calculator);
    for (SlotId id : kAllSlots) {
        std::string& text = lineUp.slot(id).runeSpeed;
        const float counted = calculator.slot(id).runeSpeed;
        if (!numberTextIsUsed(text, NumberKind::Whole)) {
            text = counted == 0 ? std::string() : formatWhole(counted);
        }
    }
    return lineUp;
}

std::vector<std::string> enterLineUp(KeltoTicks& calculator, const LineUp& given) {
    const CheckedLineUp checked = checkedForScreen(given);
    const LineUp& lineUp = checked.lineUp;
    ScreenControls& c = calculator.controls();
    for (SlotId id : kAllSlots) {
        SlotControls& row = c.slot(id);
        const SlotSetUp& slot = lineUp.slot(id);
        pick(*row.dropdown, slot.monster);
        row.runeSpeedInput->setText(slot.runeSpeed);
        row.swiftSetCheck->setOn(slot.swiftSet);
    }
    for (Side s : kBothSides) {
        SideControls& controls = c.side(s);
        const SideSetUp& side = lineUp.side(s);
        controls.leaderDropdown->setValue(leaderOption(side.leaderPercent));
        controls.leaderToggle->setOn(side.leaderSkill);
        pick(*controls.towerDropdown, side.towerPercent);
        // A field holding its start value is left as the fresh screen shows it.
        const SideSetUp start;
        const auto type = [](TextInput& field, auto value, auto startValue, std::string text) {
            if (value != startValue) {
                field.setText(std::move(text));
            }
        };
        type(*controls.buffDurationInput, side.buffDuration, start.buffDuration,
             std::to_string(side.buffDuration));
        type(*controls.debuffDurationInput, side.debuffDuration, start.debuffDuration,
             std::to_string(side.debuffDuration));
        type(*controls.surgeValueInput, side.surgeValue, start.surgeValue,
             numberFieldText(side.surgeValue));
        type(*controls.purgeValueInput, side.purgeValue, start.purgeValue,
             numberFieldText(side.purgeValue));
    }
    if (lineUp.mode == BattleMode::Arena) {
        c.hideRTAAndActivateArenaButton->click();
    }
    enterSightings(calculator.platform().tree, lineUp.enemySightings);
    return checked.warnings;
}

}  // namespace kt
