#pragma once

#include <array>
#include <vector>

#include "analysis/timeline_entry.h"
#include "model/battle.h"
#include "platform/controls.h"

namespace kt {

// One unit's lane: its background and its slot letter with the monster's name.
struct TimelineLane {
    Image* back = nullptr;
    Label* name = nullptr;
};

// The strip's lane view: one lane per unit on a shared axis of ticks from now, each turn a mark
// in the acting side's colour at its tick (✦ on it for a skill), buff and slow spans along the
// lane, and an arrow on a lane at the tick a surge (▲) or a cut (▼) reaches its bar. Every part
// is an unnamed element, drawn as any label or image is; the parts come from pools made once, when
// the view is first shown: most sessions never show it.
struct TimelineLaneControls {
    Group* panel = nullptr;
    Label* axisCaption = nullptr;
    std::vector<Label*> axisValues;
    std::array<TimelineLane, kSlotCount> lanes{};
    std::vector<Image*> marks;
    std::vector<Label*> stars;
    std::vector<Image*> spans;
    std::vector<Label*> arrows;
};

// Builds the lane view, hidden, as the last child of `root`: its panel and lanes, without the
// pools of parts.
TimelineLaneControls buildTimelineLanes(Element& root);

// Makes the pools of parts, once: before the panel first shows, so that a front end finds them
// in place, hidden, when it first draws the panel.
void addTimelineLaneParts(TimelineLaneControls& lanes);

// Lays the lane view out over `area` (in the root's coordinates) and shows `timeline` in it;
// `battle` names the units. In a run, `atTurn` marks entry 0 as the turn the run is at.
void showTimelineLanes(TimelineLaneControls& lanes, const Timeline& timeline, const Battle& battle,
                       Position at, Size area, bool atTurn);

}  // namespace kt
