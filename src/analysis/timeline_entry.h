#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/roster.h"
#include "model/slot_id.h"

namespace kt {

// How far the turn-order look-ahead reaches: the user picks 4 to 50 turns, 12 by default; the
// whole look-ahead plays at most this many ticks.
inline constexpr int kTimelineMinLength = 4;
inline constexpr int kTimelineMaxLength = 50;
inline constexpr int kTimelineDefaultLength = 12;
inline constexpr int kTimelineTickBound = 250'000;

struct TimelineOptions {
    int length = kTimelineDefaultLength;
    // A unit whose monster has a skill plays it on its turn, as its skill button does.
    bool playSkills = true;

    bool operator==(const TimelineOptions&) const = default;
};

// A unit as the timeline names it, with its bar at the moment of the entry.
struct TimelineUnit {
    SlotId slot = SlotId::PA;
    RosterIndex monster = 0;
    float bar = 0;

    bool operator==(const TimelineUnit&) const = default;
};

enum class TimelineEffectKind { Surge, Cut, Buff, Slow };

// One effect that the completion of a turn applies, to some units of one side: bar points for
// a surge or a cut, turns for a buff or a slow.
struct TimelineEffect {
    TimelineEffectKind kind = TimelineEffectKind::Surge;
    Side side = Side::Player;
    std::array<bool, kSlotsPerSide> units{};  // by slot letter, A to D
    float amount = 0;

    bool operator==(const TimelineEffect&) const = default;
};

// Whether the effect touches all four units of its side.
bool coversWholeSide(const TimelineEffect& effect);
// The letters of the units it touches: "A, C".
std::string unitLetters(const TimelineEffect& effect);
// A buff's or slow's length: "1 turn", "2 turns".
std::string turnsText(float turns);

struct TimelineEntry {
    int turn = 0;   // presses of add one turn from now
    int ticks = 0;  // ticks from now until the unit is ready
    TimelineUnit acting;
    // The highest other bar at that tick (ties go to the earlier slot), and how far the acting
    // unit is ahead of it; a margin of 0 means slot order decided.
    std::optional<TimelineUnit> next;
    float margin = 0;
    bool skill = false;  // the unit plays its skill on this turn
    std::vector<TimelineEffect> effects;
    // The buff and slow marks the unit shows while it acts.
    bool buffed = false;
    bool slowed = false;

    bool operator==(const TimelineEntry&) const = default;
};

struct Timeline {
    std::vector<TimelineEntry> entries;
    // The list ended before its length: a tick bound was reached, or no bar can reach 100.
    bool limitReached = false;

    bool operator==(const Timeline&) const = default;
};

}  // namespace kt
