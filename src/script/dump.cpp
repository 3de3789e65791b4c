#include "script/dump.h"

#include <string>
#include <string_view>

#include "analysis/ranking.h"
#include "model/combat_speed.h"
#include "model/slot_id.h"
#include "script/dump_keys.h"
#include "script/json_writer.h"
#include "script/scan_dump.h"
#include "script/timeline_dump.h"
#include "script/tune_dump.h"

namespace kt {

namespace {

std::string letter(SlotId slot) {
    return std::string(1, letterOf(slot));
}

std::string joined(std::string_view head, std::string_view tail) {
    std::string name(head);
    name += tail;
    return name;
}

std::string_view sided(Side side, const dump_keys::SideKey& key) {
    return side == Side::Player ? key.player : key.enemy;
}

void writeSlot(JsonWriter& w, SlotId id, const UnitSlot& s, const ScreenState& screen) {
    using namespace dump_keys;
    const bool player = sideOf(id) == Side::Player;
    const std::string prefix = joined(player ? kPlayerSlotPrefix : kEnemySlotPrefix, letter(id));
    const std::string tag = shortTag(id);
    w.key(joined(prefix, kBaseSpeed)), w.value(s.baseSpeed);
    w.key(joined(prefix, kRuneSpeed)), w.value(s.runeSpeed);
    w.key(joined(prefix, kSwiftSet)), w.value(s.swiftSet);
    w.key(joined(prefix, kRuneSpeedSwiftTemp)), w.value(s.runeSpeedSwiftTemp);
    w.key(joined(prefix, kCombatSpeedOriginal)), w.value(s.combatSpeedOriginal);
    w.key(joined(prefix, kCombatSpeed)), w.value(s.combatSpeed);
    w.key(joined(prefix, kSpeedbar)), w.value(s.speedbar);
    w.key(joined(prefix, kSpeedBuffCount)), w.value(s.speedBuffCount);
    w.key(joined(prefix, kSpeedDebuffCount)), w.value(s.speedDebuffCount);
    w.key(joined(player ? kPlayerSurge : kEnemySurge, letter(id))), w.value(s.surge);
    w.key(joined(player ? kPlayerPurge : kEnemyPurge, letter(id))), w.value(s.purge);
    w.key(joined(tag, kTurn)), w.value(s.turn);
    w.key(joined(tag, kSearchMatches)), w.value(screen.matches(id));
    if (player) {
        w.key(joined(tag, kTypedRuneSpeed)), w.value(screen.copiedRuneSpeed(id));
    }
}

void writeRanking(JsonWriter& w, const std::vector<RankingRecord>& list) {
    using namespace dump_keys;
    w.beginArray();
    for (const auto& r : list) {
        w.beginObject();
        w.key(kRecordName), w.value(recordName(r.slot));
        w.key(kRecordCombatSpeed), w.value(static_cast<int>(r.combatSpeed));
        w.key(kRecordMonster), w.value(static_cast<int>(r.monster));
        w.key(kRecordSkillBar), w.value(r.skillBar);
        w.key(kRecordBuffMultiplier), w.value(r.buffMultiplier);
        w.key(kRecordBar), w.value(r.bar);
        w.key(kRecordBarSkill), w.value(r.barSkillWithFullPurge);
        w.endObject();
    }
    w.endArray();
}

// The dump's leader and tower values keep the form they have always had: the percentages until
// the first combat-speed calculation, the fractions that calculation uses after it (0 for a
// leader skill that is off). The tick size is 0 only before that first calculation.
void writeSideBonuses(JsonWriter& w, std::string_view prefix, const SideSettings& s,
                      bool calculated) {
    using namespace dump_keys;
    w.key(joined(prefix, kLeaderSkill));
    w.value(calculated ? leaderFraction(s.useLeaderSkill, s.leaderPercent) : s.leaderPercent);
    w.key(joined(prefix, kTowerBonus));
    w.value(calculated ? towerFraction(s.towerPercent) : s.towerPercent);
}

void writeSide(JsonWriter& w, Side side, const SideSettings& s, const ScreenState& screen,
               bool calculated) {
    using namespace dump_keys;
    const std::string_view prefix = side == Side::Player ? kPlayerSidePrefix : kEnemySidePrefix;
    w.key(joined(prefix, kUseLeaderSkill)), w.value(s.useLeaderSkill);
    writeSideBonuses(w, prefix, s, calculated);
    w.key(joined(prefix, kSpeedBuffDuration)), w.value(s.speedBuffDuration);
    w.key(joined(prefix, kSpeedDebuffDuration)), w.value(s.speedDebuffDuration);
    w.key(joined(prefix, kSurgeValue)), w.value(s.surgeValue);
    w.key(joined(prefix, kPurgeValue)), w.value(s.purgeValue);
    w.key(sided(side, kSideTurn)), w.value(s.turn);
    w.key(sided(side, kTurnCount)), w.value(s.turnCount);
    w.key(sided(side, kActivateOnFirstSpeedBuff)), w.value(s.activateOnFirstSpeedBuff);
    w.key(sided(side, kRanking));
    writeRanking(w, screen.ranking(side));
    const SlotSwitch& switching = screen.switching(side);
    w.key(sided(side, kSwitchUnitCombatSpeed)), w.value(switching.pickedCombatSpeed);
    w.key(sided(side, kSwitchMonsterSave)), w.value(switching.pickedMonster);
    w.key(sided(side, kSwitchTargetMonsterSave)), w.value(switching.targetMonster);
    w.key(sided(side, kSwitchRuneSpeedSave)), w.value(switching.pickedRuneSpeed);
    w.key(sided(side, kSwitchTargetRuneSpeedSave)), w.value(switching.targetRuneSpeed);
    w.key(sided(side, kSwitchSwiftSetSave)), w.value(switching.pickedSwiftSet);
    w.key(sided(side, kSwitchTargetSwiftSetSave)), w.value(switching.targetSwiftSet);
    w.key(sided(side, kSwitchTarget)), w.value(switching.pickedPosition);
}

void writeModel(JsonWriter& w, const KeltoTicks& k) {
    using namespace dump_keys;
    w.beginObject();
    for (SlotId id : kAllSlots) {
        writeSlot(w, id, k.slot(id), k.screen);
    }
    for (Side side : kBothSides) {
        writeSide(w, side, k.side(side), k.screen, k.battle.TickSize != 0);
    }
    w.key(kRealTimeArena), w.value(k.battle.RTA);
    w.key(kTickSize), w.value(k.battle.TickSize);
    w.key(kRunning), w.value(k.battle.running);
    w.key(kOpeningDone), w.value(k.battle.maxCalcCompleted);
    w.key(kOpeningTicks), w.value(k.battle.maxInitialTicks);
    w.key(kHighestBar), w.value(k.battle.topBar);
    w.key(kActingMonster), w.value(k.battle.actingMonster);
    w.key(kTotalTurnCount), w.value(k.battle.totalTurnCount);
    w.key(kEffectsBeingCleared), w.value(0);
    w.key(kLeadReduction), w.value(k.analysis.leadReductionTicks);
    for (std::size_t i = 0; i < 3; ++i) {
        w.key(joined(kMinimumCombatSpeed, std::to_string(i + 2))),
            w.value(k.analysis.minRequiredCombatSpeed[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        w.key(joined(kRuneSpeedRequired, std::to_string(i + 2))),
            w.value(k.analysis.runeSpeedRequired[i]);
    }
    w.key(kCloseSearchOnOneMatch), w.value(k.screen.closeSearchOnOneMatch);
    w.endObject();
}

// Gives the colour as four numbers in the order red, green, blue, alpha, as the value of a key
// already written.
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
        case ElementKind::Toggle: {
            const auto& t = static_cast<const Toggle&>(e);
            w.key("on"), w.value(t.on());
            // Only a toggle that cannot act now says so.
            if (!t.interactive()) {
                w.key("interactive"), w.value(false);
            }
            break;
        }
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
    writeTune(w, calculator.analysis.tune, calculator.analysis.tuneOpponent, calculator.battle);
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
