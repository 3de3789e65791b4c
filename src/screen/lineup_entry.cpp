#include "screen/lineup_entry.h"

#include <cmath>

#include "kelto_ticks.h"
#include "model/number_field_text.h"
#include "model/number_text.h"
#include "screen/input_handlers.h"
#include "screen/row_handlers.h"
#include "screen/switch_handlers.h"
#include "simulation/set_up_entry.h"

namespace kt {

namespace {

// What was seen goes into the scan panel's fields, when the screen has the panel; the panel
// reads its own fields.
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

std::vector<std::string> enterLineUp(KeltoTicks& calculator, const LineUp& lineUp) {
    return calculator.enterLineUp(lineUp);
}

std::vector<std::string> KeltoTicks::enterLineUp(const LineUp& given) {
    const HandlerScope scope(*this);
    CheckedLineUp checked = checkedForScreen(given);
    LineUp& lineUp = checked.lineUp;
    // The fields show the set-up; a field holding its start value is left as the start screen
    // shows it.
    const LineUp start;
    for (SlotId id : kAllSlots) {
        SlotControls& row = controls_.slot(id);
        SlotSetUp& slot = lineUp.slot(id);
        row.dropdown->setValueWithoutNotify(slot.monster);
        row.runeSpeedInput->setTextWithoutNotify(slot.runeSpeed);
        // The battle takes the text as the field holds it.
        slot.runeSpeed = row.runeSpeedInput->text();
        row.swiftSetCheck->setOnWithoutNotify(slot.swiftSet);
    }
    for (Side s : kBothSides) {
        SideControls& c = controls_.side(s);
        const SideSetUp& side = lineUp.side(s);
        const SideSetUp& startSide = start.side(s);
        c.leaderDropdown->setValueWithoutNotify(leaderOption(side.leaderPercent));
        c.leaderToggle->setOnWithoutNotify(side.leaderSkill);
        if (side.leaderSkill != startSide.leaderSkill) {
            c.leaderDropdown->setShown(side.leaderSkill);
        }
        c.towerDropdown->setValueWithoutNotify(side.towerPercent);
        const auto show = [](TextInput& field, auto value, auto startValue, std::string text) {
            if (value != startValue) {
                field.setTextWithoutNotify(std::move(text));
            }
        };
        show(*c.buffDurationInput, side.buffDuration, startSide.buffDuration,
             std::to_string(side.buffDuration));
        show(*c.debuffDurationInput, side.debuffDuration, startSide.debuffDuration,
             std::to_string(side.debuffDuration));
        show(*c.surgeValueInput, side.surgeValue, startSide.surgeValue,
             numberFieldText(side.surgeValue));
        show(*c.purgeValueInput, side.purgeValue, startSide.purgeValue,
             numberFieldText(side.purgeValue));
    }
    // Each value that counts a side ranks it again, as the side's input handlers do.
    kt::enterSetUp(battle, lineUp, [this](Side side) { arrangeSide(context(), side); });
    noteCountedEffects(context());
    offerSwitches(context());
    enterSightings(platform_.tree, lineUp.enemySightings);
    return checked.warnings;
}

}  // namespace kt
