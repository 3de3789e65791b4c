#include "script/dump.h"

#include <string>

#include "model/slot_id.h"
#include "script/json_writer.h"
#include "script/scan_dump.h"
#include "script/timeline_dump.h"
#include "script/tune_dump.h"

namespace kt {

namespace {

std::string letter(SlotId slot) {
    return std::string(1, letterOf(slot));
}

void writeSlot(JsonWriter& w, SlotId id, const UnitSlot& s) {
    const bool player = sideOf(id) == Side::Player;
    const std::string prefix = (player ? "player" : "enemyPlayer") + letter(id);
    const std::string tag = shortTag(id);
    w.key(prefix + "BaseSpeed"), w.value(s.baseSpeed);
    w.key(prefix + "RuneSpeed"), w.value(s.runeSpeed);
    w.key(prefix + "SwiftSet"), w.value(s.swiftSet);
    w.key(prefix + "RuneSpeedSwiftTemp"), w.value(s.runeSpeedSwiftTemp);
    w.key(prefix + "CombatSpeedOriginal"), w.value(s.combatSpeedOriginal);
    w.key(prefix + "CombatSpeed"), w.value(s.combatSpeed);
    w.key(prefix + "Speedbar"), w.value(s.speedbar);
    w.key(prefix + "SpeedBuffCount"), w.value(s.speedBuffCount);
    w.key(prefix + "SpeedDebuffCount"), w.value(s.speedDebuffCount);
    w.key((player ? "surgePlayer" : "surgeEnemy") + letter(id)), w.value(s.surge);
    w.key((player ? "purgePlayer" : "purgeEnemy") + letter(id)), w.value(s.purge);
    w.key(tag + "Turn"), w.value(s.turn);
    w.key(tag + "MonsNamesList"), w.value(s.monsNamesList);
    if (player) {
        w.key(tag + "ChangeToInt"), w.value(s.changeToInt);
    }
}

void writeRanking(JsonWriter& w, const std::vector<SpeedOrgeniser>& list) {
    w.beginArray();
    for (const auto& r : list) {
        w.beginObject();
        w.key("name"), w.value(std::string_view(r.name));
        w.key("combatSpeed"), w.value(static_cast<int>(r.combatSpeed));
        w.key("monsterID"), w.value(static_cast<int>(r.monsterID));
        w.key("ATBMag"), w.value(r.ATBMag);
        w.key("SBMulti"), w.value(r.SBMulti);
        w.key("CurrentATB"), w.value(r.CurrentATB);
        w.key("AllPurgeSurgeSkillz"), w.value(r.AllPurgeSurgeSkillz);
        w.endObject();
    }
    w.endArray();
}

void writeSide(JsonWriter& w, Side side, const SideSettings& s) {
    const bool player = side == Side::Player;
    const std::string lower = player ? "player" : "enemy";
    w.key(lower + "UseLeaderSkill"), w.value(s.useLeaderSkill);
    w.key(lower + "LeaderSkillMulti"), w.value(s.leaderSkillMulti);
    w.key(lower + "TowerPercentMultiplaier"), w.value(s.towerPercentMultiplaier);
    w.key(lower + "SpeedBuffDuration"), w.value(s.speedBuffDuration);
    w.key(lower + "SpeedDebuffDuration"), w.value(s.speedDebuffDuration);
    w.key(lower + "SurgeValue"), w.value(s.surgeValue);
    w.key(lower + "PurgeValue"), w.value(s.purgeValue);
    w.key(player ? "PlayersTurn" : "EnemiesTurn"), w.value(s.turn);
    w.key(player ? "PlayerTurnCount" : "EnemyTurnCount"), w.value(s.turnCount);
    w.key(player ? "playerActivateOnFirstSpeedBuff" : "enemyPlayerActivateOnFirstSpeedBuff"),
        w.value(s.activateOnFirstSpeedBuff);
    w.key(player ? "PlayerCombatSpeedSortingList" : "EnemyCombatSpeedSortingList");
    writeRanking(w, s.sortingList);

    const std::string upper = player ? "Player" : "Enemy";
    const std::string upperPlayer = player ? "Player" : "EnemyPlayer";
    const std::string dropdown = player ? "dropdownPlayer" : "dropdownEnemyPlayer";
    w.key(upper + "SelectedSwitchUnitCombatSpeed"), w.value(s.selectedSwitchUnitCombatSpeed);
    w.key(dropdown + "SwitchTempSave"), w.value(s.dropdownSwitchTempSave);
    w.key(dropdown + "SwitchTargetTempSave"), w.value(s.dropdownSwitchTargetTempSave);
    w.key(upperPlayer + "RuneSpeedSwitchTempSave"), w.value(s.runeSpeedSwitchTempSave);
    w.key(upperPlayer + "RuneSpeedSwitchTargetTempSave"), w.value(s.runeSpeedSwitchTargetTempSave);
    w.key(upperPlayer + "SwiftSetTempSave"), w.value(s.swiftSetTempSave);
    w.key(upperPlayer + "SwiftSetTargetTempSave"), w.value(s.swiftSetTargetTempSave);
    w.key(player ? "playertoSwitch" : "enemyToSwitch"), w.value(s.toSwitch);
}

void writeModel(JsonWriter& w, const KeltoTicks& k) {
    w.beginObject();
    for (SlotId id : kAllSlots) {
        writeSlot(w, id, k.slot(id));
    }
    for (Side side : kBothSides) {
        writeSide(w, side, k.side(side));
    }
    w.key("RTA"), w.value(k.RTA);
    w.key("TickSize"), w.value(k.TickSize);
    w.key("start"), w.value(k.start);
    w.key("maxCalcCompleted"), w.value(k.maxCalcCompleted);
    w.key("maxInitialTicks"), w.value(k.maxInitialTicks);
    w.key("currntMaxBar"), w.value(k.currntMaxBar);
    w.key("ThisTurnsUnitReferenceValue"), w.value(k.ThisTurnsUnitReferenceValue);
    w.key("totalTurnCount"), w.value(k.totalTurnCount);
    w.key("debuffRemovalSafe"), w.value(k.debuffRemovalSafe);
    w.key("VariableB"), w.value(k.VariableB);
    for (std::size_t i = 0; i < 3; ++i) {
        w.key("MinrequiredCombatSpeedP" + std::to_string(i + 2)),
            w.value(k.MinrequiredCombatSpeed[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        w.key("runeSpeedRequiredP" + std::to_string(i + 2)), w.value(k.runeSpeedRequired[i]);
    }
    w.key("SearchBoxDisapearsAsSoonAsListShowsOneResult"),
        w.value(k.SearchBoxDisapearsAsSoonAsListShowsOneResult);
    w.endObject();
}

void writeColor(JsonWriter& w, Color c) {
    w.beginArray();
    w.value(c.r), w.value(c.g), w.value(c.b), w.value(c.a);
    w.endArray();
}

void writeControl(JsonWriter& w, const Element& e) {
    w.key(e.name());
    w.beginObject();
    w.key("shown"), w.value(e.shown());
    w.key("visible"), w.value(e.visible());
    switch (e.kind()) {
        case ElementKind::Label:
            w.key("text"), w.value(std::string_view(static_cast<const Label&>(e).text()));
            break;
        case ElementKind::TextInput: {
            const auto& t = static_cast<const TextInput&>(e);
            w.key("text"), w.value(std::string_view(t.text()));
            w.key("editing"), w.value(t.editing());
            w.key("invalid"), w.value(t.invalid());
            break;
        }
        case ElementKind::Dropdown: {
            const auto& d = static_cast<const Dropdown&>(e);
            w.key("value"), w.value(d.value());
            w.key("options");
            w.beginArray();
            for (const auto& o : d.options()) {
                w.value(std::string_view(o.text));
            }
            w.endArray();
            w.key("interactive"), w.value(d.interactive());
            break;
        }
        case ElementKind::Toggle:
            w.key("on"), w.value(static_cast<const Toggle&>(e).on());
            break;
        case ElementKind::Image:
            w.key("color");
            writeColor(w, static_cast<const Image&>(e).color());
            break;
        case ElementKind::Gauge:
            w.key("fill"), w.value(static_cast<const Gauge&>(e).fill());
            break;
        case ElementKind::Rect:
            w.key("position");
            w.beginArray();
            w.value(e.position().x), w.value(e.position().y);
            w.endArray();
            break;
        case ElementKind::Button:
            w.key("interactive"), w.value(static_cast<const Button&>(e).interactive());
            break;
        case ElementKind::Group:
            break;
    }
    w.endObject();
}

}  // namespace

std::string dumpState(const KeltoTicks& calculator, const ElementTree& tree,
                      const std::vector<std::string>& log, std::size_t logDropped,
                      const std::vector<std::string>& warnings,
                      const std::vector<std::string>& opened,
                      const std::optional<std::string>& copied) {
    JsonWriter w;
    w.beginObject();
    w.key("model");
    writeModel(w, calculator);
    w.key("tune");
    writeTune(w, calculator.tune, calculator.tuneOpponent, calculator.battle);
    writeScanMember(w, calculator.battle);
    w.key("controls");
    w.beginObject();
    for (const Element* e : tree.namedElements()) {
        writeControl(w, *e);
    }
    w.endObject();
    w.key("log"), w.value(log);
    w.key("logDropped"), w.value(logDropped);
    w.key("warnings"), w.value(warnings);
    w.key("opened"), w.value(opened);
    if (copied) {
        w.key("copied"), w.value(*copied);
    }
    writeTimelineMembers(w, calculator.turnOrder().timeline());
    w.endObject();
    return w.str();
}

}  // namespace kt
