#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ranking_record.h"
#include "model/roster.h"
#include "model/slot_id.h"

namespace kt {

// One side's manual slot switch: the unit picked first, and what the picked slot and the
// target slot held, so that each can be given the other's inputs.
struct SlotSwitch {
    int pickedCombatSpeed = 0;
    int pickedMonster = 0;
    int targetMonster = 0;
    float pickedRuneSpeed = 0;
    float targetRuneSpeed = 0;
    bool pickedSwiftSet = false;
    bool targetSwiftSet = false;
    int pickedPosition = 0;  // 1 .. 4 within the side; 0 before any pick

    bool operator==(const SlotSwitch&) const = default;
};

// What one side's switch selectors and targets show. The masks are decided when a selection is
// offered or a unit is picked, and kept until the next such decision.
struct SwitchView {
    std::array<bool, kSlotsPerSide> selectors{};  // which selectors show
    std::array<bool, kSlotsPerSide> targets{};    // which "Swap here" buttons show
    bool picking = false;                         // a unit is picked and waits for its target

    bool operator==(const SwitchView&) const = default;
};

// The skill button shown: the acting unit's, when its monster has a skill.
struct ShownSkill {
    Side side = Side::Player;
    SkillMonster monster = SkillMonster::Tiana;

    bool operator==(const ShownSkill&) const = default;
};

// Where the skill holder stands: beside this rank place of this side.
struct SkillHolderSpot {
    Side side = Side::Player;
    std::size_t rank = 0;

    bool operator==(const SkillHolderSpot&) const = default;
};

// The settings panels of a run: the advanced panel, and whether its button is offered.
struct SettingsView {
    bool advancedShown = false;
    bool advancedOffered = false;

    bool operator==(const SettingsView&) const = default;
};

// A unit's buff and debuff counts as the screen shows them.
struct EffectCounts {
    int buff = 0;
    int debuff = 0;

    bool operator==(const EffectCounts&) const = default;
};

// What the screen keeps beside the battle. None of it takes part in the fight: a copy of the
// battle played forward off-screen needs none of it.
struct ScreenState {
    // Each search box's matches, in the order its result list shows them.
    std::array<std::vector<std::string>, kSlotCount> searchMatches;
    // The rune speeds a mirror button last read from the player's fields (player slots only).
    std::array<int, kSlotCount> copiedRuneSpeeds{};
    std::array<SlotSwitch, 2> switches;
    // Each side's ranking as its rows were last laid out, fastest first.
    std::array<std::vector<RankingRecord>, 2> rankings;
    // The rank place each slot's row stands at (0 = fastest), per side: the order the rows show,
    // changed only when the handlers arrange a side again.
    std::array<std::array<std::size_t, kSlotsPerSide>, 2> rowPlaces{{{0, 1, 2, 3}, {0, 1, 2, 3}}};
    // Whether a side's rows keep the places they had because a row's text field is being edited:
    // its ranking has moved on, and the rows follow once the editing ends or the typing pauses.
    std::array<bool, 2> rowsHeld{};
    // The clock's time at which the pause in the typing is long enough for held rows to follow.
    double heldRowsFollowAt = 0;
    std::array<SwitchView, 2> switchViews;
    // Each unit's effect counts as of the last time the speeds were worked out or a turn was
    // played: the marks and counts shown beside a combat speed are the ones it was counted with,
    // so a toggled buff shows once it counts.
    std::array<EffectCounts, kSlotCount> countedEffects{};
    std::optional<ShownSkill> shownSkill;
    std::optional<SkillHolderSpot> skillHolder;
    SettingsView settings;
    // Off on this screen: a typo or a deleted search text must not close the box under the
    // user's fingers; an idle box still closes by itself.
    bool closeSearchOnOneMatch = false;

    std::vector<std::string>& matches(SlotId id) { return searchMatches[index(id)]; }
    const std::vector<std::string>& matches(SlotId id) const { return searchMatches[index(id)]; }
    int& copiedRuneSpeed(SlotId id) { return copiedRuneSpeeds[index(id)]; }
    int copiedRuneSpeed(SlotId id) const { return copiedRuneSpeeds[index(id)]; }
    SlotSwitch& switching(Side side) { return switches[index(side)]; }
    const SlotSwitch& switching(Side side) const { return switches[index(side)]; }
    SwitchView& switchView(Side side) { return switchViews[index(side)]; }
    const SwitchView& switchView(Side side) const { return switchViews[index(side)]; }
    std::vector<RankingRecord>& ranking(Side side) { return rankings[index(side)]; }
    const std::vector<RankingRecord>& ranking(Side side) const { return rankings[index(side)]; }
};

}  // namespace kt
