#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/lineup.h"
#include "model/monster_lookup.h"

namespace kt::test {

// The lookup result is unwrapped unchecked, so the name must be spelt exactly as the roster has
// it.
inline RosterIndex monster(std::string_view name) {
    return findMonsterByName(name).value();
}

// A line-up in which every field differs from the start state, names with blanks, an
// apostrophe and brackets included.
inline LineUp sampleLineUp() {
    LineUp lineUp;
    // Rune speed is text, so the sample can hold an empty entry, a negative number and 2147483647,
    // the largest 32-bit signed value.
    lineUp.slot(SlotId::PA) = {monster("Tiana"), "120", true};
    lineUp.slot(SlotId::PB) = {monster("Abellio"), "-5", false};
    lineUp.slot(SlotId::PC) = {monster("Homunculus(Attack)"), "", true};
    lineUp.slot(SlotId::PD) = {monster("Kai'en"), "2147483647", false};
    lineUp.slot(SlotId::EPA) = {monster("Chiwu"), "98", false};
    lineUp.slot(SlotId::EPB) = {monster("Feng Yan"), "0", true};
    // The highest valid index; a bound that is off by one shows up here.
    lineUp.slot(SlotId::EPC) = {static_cast<RosterIndex>(kRosterSize - 1), "77", false};
    lineUp.slot(SlotId::EPD) = {monster("Bernard"), "", true};
    lineUp.side(Side::Player) = {true, 24, 0, 3, -1, 25.5f, 15};
    // 0.015f has no exact binary form, so a conversion to text and back must keep enough digits to
    // restore it.
    lineUp.side(Side::Enemy) = {true, 33, 9, 0, 4, -10, 0.015f};
    lineUp.mode = BattleMode::Arena;
    return lineUp;
}

// One change of one field from the start state, for each field a line-up holds.
struct FieldEdit {
    std::string field;
    std::function<void(LineUp&)> apply;
};

inline std::vector<FieldEdit> everyFieldEdit() {
    std::vector<FieldEdit> edits;
    for (SlotId id : kAllSlots) {
        const std::string tag = shortTag(id);
        edits.push_back({tag + " monster", [id](LineUp& l) { l.slot(id).monster = 17; }});
        edits.push_back({tag + " last monster", [id](LineUp& l) {
                             l.slot(id).monster = static_cast<RosterIndex>(kRosterSize - 1);
                         }});
        edits.push_back({tag + " rune speed", [id](LineUp& l) { l.slot(id).runeSpeed = "-12"; }});
        edits.push_back({tag + " swift set", [id](LineUp& l) { l.slot(id).swiftSet = true; }});
    }
    for (Side side : kBothSides) {
        const std::string key(sideKey(side));
        edits.push_back(
            {key + " leader on", [side](LineUp& l) { l.side(side).leaderSkill = true; }});
        edits.push_back({key + " leader percentage", [side](LineUp& l) {
                             l.side(side).leaderSkill = true;
                             l.side(side).leaderPercent = 19;
                         }});
        edits.push_back({key + " tower", [side](LineUp& l) { l.side(side).towerPercent = 0; }});
        edits.push_back(
            {key + " buff duration", [side](LineUp& l) { l.side(side).buffDuration = 5; }});
        edits.push_back(
            {key + " debuff duration", [side](LineUp& l) { l.side(side).debuffDuration = -3; }});
        edits.push_back(
            {key + " surge value", [side](LineUp& l) { l.side(side).surgeValue = 0.1f; }});
        edits.push_back(
            {key + " purge value", [side](LineUp& l) { l.side(side).purgeValue = 1e-3f; }});
    }
    edits.push_back({"mode", [](LineUp& l) { l.mode = BattleMode::Arena; }});
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        const std::string tag = shortTag(slotOf(Side::Enemy, letter));
        edits.push_back({tag + " bar seen", [letter](LineUp& l) {
                             l.enemySightings[letter] =
                                 BarSighting::bar(static_cast<int>(letter) * 33);
                         }});
        edits.push_back({tag + " moved first",
                         [letter](LineUp& l) { l.enemySightings[letter] = BarSighting::moved(); }});
    }
    return edits;
}

}  // namespace kt::test
