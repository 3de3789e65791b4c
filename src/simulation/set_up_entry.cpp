#include "simulation/set_up_entry.h"

#include <algorithm>
#include <string>

#include "model/number_field_text.h"
#include "model/number_text.h"
#include "simulation/battle_effects.h"

namespace kt {

namespace {

float leaderPercentAt(std::size_t option) {
    return static_cast<float>(MonsterRoster::speedLeadArray[option]);
}

}  // namespace

int leaderOption(int percent) {
    const auto& table = MonsterRoster::speedLeadArray;
    return static_cast<int>(std::find(table.begin(), table.end(), percent) - table.begin());
}

void enterMonster(Battle& battle, SlotId id, RosterIndex monster) {
    UnitSlot& slot = battle.slot(id);
    slot.monster = monster;
    slot.baseSpeed = static_cast<float>(roster().MonsArray[static_cast<std::size_t>(monster)]);
}

bool enterRuneSpeedText(Battle& battle, SlotId id, std::string_view text) {
    if (text.empty()) {
        battle.slot(id).runeSpeed = 0;
        return true;
    }
    const auto value = parseInt32(text);
    if (!value) {
        return false;
    }
    battle.slot(id).runeSpeed = static_cast<float>(*value);
    return true;
}

void enterSwiftSet(Battle& battle, SlotId id, bool swiftSet) {
    battle.slot(id).swiftSet = swiftSet;
}

void enterSetUp(Battle& battle, const LineUp& setUp, const std::function<void(Side)>& counted) {
    const auto count = [&](Side side) {
        updateCombatSpeeds(battle);
        counted(side);
    };
    const LineUp start;
    for (SlotId id : kAllSlots) {
        const SlotSetUp& slot = setUp.slot(id);
        enterMonster(battle, id, slot.monster);
        count(sideOf(id));
        if (slot.runeSpeed != start.slot(id).runeSpeed &&
            enterRuneSpeedText(battle, id, slot.runeSpeed)) {
            count(sideOf(id));
        }
        if (slot.swiftSet != start.slot(id).swiftSet) {
            enterSwiftSet(battle, id, slot.swiftSet);
            count(sideOf(id));
        }
    }
    for (Side s : kBothSides) {
        const SideSetUp& side = setUp.side(s);
        const SideSetUp& startSide = start.side(s);
        SideSettings& settings = battle.side(s);
        const auto option = static_cast<std::size_t>(leaderOption(side.leaderPercent));
        if (side.leaderPercent != startSide.leaderPercent) {
            settings.leaderPercent = leaderPercentAt(option);
            count(s);
        }
        if (side.leaderSkill != startSide.leaderSkill) {
            settings.useLeaderSkill = side.leaderSkill;
            if (side.leaderSkill) {
                settings.leaderPercent = leaderPercentAt(option);
            }
            count(s);
        }
        settings.towerPercent = static_cast<float>(
            MonsterRoster::speedTowerArray[static_cast<std::size_t>(side.towerPercent)]);
        count(s);
        if (side.buffDuration != startSide.buffDuration) {
            readSideInput(battle, s, SideInput::BuffDuration, std::to_string(side.buffDuration));
        }
        if (side.debuffDuration != startSide.debuffDuration) {
            readSideInput(battle, s, SideInput::DebuffDuration,
                          std::to_string(side.debuffDuration));
        }
        if (side.surgeValue != startSide.surgeValue) {
            readSideInput(battle, s, SideInput::SurgeValue, numberFieldText(side.surgeValue));
        }
        if (side.purgeValue != startSide.purgeValue) {
            readSideInput(battle, s, SideInput::PurgeValue, numberFieldText(side.purgeValue));
        }
    }
    if (setUp.mode != start.mode) {
        battle.RTA = setUp.mode == BattleMode::RealTimeArena;
        updateCombatSpeeds(battle);
        counted(Side::Player);
        counted(Side::Enemy);
    }
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        const auto& seen = setUp.enemySightings[letter];
        if (seen) {
            battle.enemySightings[letter] =
                seen->movedFirst ? BarSighting::moved() : BarSighting::bar(seen->percent);
        }
    }
}

}  // namespace kt
