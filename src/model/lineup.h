#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bar_sighting.h"
#include "model/roster.h"
#include "model/slot_id.h"

namespace kt {

// What the user enters for one slot. The defaults are the screen's start state.
struct SlotSetUp {
    // The selector's monster; a fresh screen shows, and counts, the roster's first one.
    RosterIndex monster = 0;
    std::string runeSpeed;  // the rune speed field's text, as typed
    bool swiftSet = false;

    bool operator==(const SlotSetUp&) const = default;
};

// What the user enters for one side: percentages as the selectors offer them.
struct SideSetUp {
    bool leaderSkill = false;
    int leaderPercent = MonsterRoster::speedLeadArray.front();
    int towerPercent = 15;
    int buffDuration = 2;
    int debuffDuration = 2;
    float surgeValue = 100;
    float purgeValue = 100;

    bool operator==(const SideSetUp&) const = default;
};

enum class BattleMode { RealTimeArena, Arena };

// A line-up: the whole set-up of both teams, everything a user types before Start.
struct LineUp {
    std::array<SlotSetUp, kSlotCount> slots;
    std::array<SideSetUp, 2> sides;
    BattleMode mode = BattleMode::RealTimeArena;
    // What was seen of each enemy's bar in a fight (the speed scan); none by default.
    EnemySightings enemySightings{};

    SlotSetUp& slot(SlotId id) { return slots[index(id)]; }
    const SlotSetUp& slot(SlotId id) const { return slots[index(id)]; }
    SideSetUp& side(Side s) { return sides[index(s)]; }
    const SideSetUp& side(Side s) const { return sides[index(s)]; }

    bool operator==(const LineUp&) const = default;
};

// The highest tower percentage the selector offers; it offers every one from 0.
inline constexpr int kMaxTowerPercent = MonsterRoster::speedTowerArray.back();
// Whether the leader selector offers this percentage.
bool isOfferedLeaderPercent(int percent);

// Field names shared by the file, the warnings and the docs ("PA", "player", "RTA").
std::string_view sideKey(Side side);
std::string_view modeKey(BattleMode mode);
std::optional<BattleMode> modeFromKey(std::string_view key);

// A line-up as the screen's controls would take it: a value no control offers (a monster past
// the roster, a tower above 15, a leader percentage not on the list) becomes the control's start
// value (a bar seen outside 0-99 none), and a rune speed text that is not a whole number is kept,
// as the field would keep it, though the rune speed stays 0. Each such field gives one warning line
// naming it.
struct CheckedLineUp {
    LineUp lineUp;
    std::vector<std::string> warnings;
};
CheckedLineUp checkedForScreen(const LineUp& lineUp);

// Why a name cannot be given to a saved line-up; empty when it can.
std::string lineUpNameProblem(std::string_view name);
inline constexpr std::size_t kMaxLineUpNameLength = 40;

}  // namespace kt
