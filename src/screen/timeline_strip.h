#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "analysis/timeline_entry.h"
#include "platform/controls.h"
#include "screen/timeline_lanes.h"

namespace kt {

// One chip of the turn-order strip: a tap target over the side's colour, the slot letter with
// the skill mark, and the monster's name; a frame around it marks the chip being explained.
// The parts are null until the chip first shows.
struct TimelineChipControls {
    Button* chip = nullptr;  // TimelineChip0 ...; its caption holds the turn's details in words
    Image* frame = nullptr;
    Image* back = nullptr;
    Label* slot = nullptr;
    Label* name = nullptr;
};

struct TimelineStripControls {
    Group* strip = nullptr;        // TimelineStrip
    Dropdown* length = nullptr;    // TimelineLengthDropdown: option k is 4 + k turns
    Toggle* playSkills = nullptr;  // TimelinePlaySkillsToggle
    Toggle* lanesView = nullptr;   // TimelineViewToggle: chips when off, lanes when on
    Group* chipArea = nullptr;     // TimelineChips
    // The stretch of the chip area the chips show through, between the arrows that page it.
    Group* chipWindow = nullptr;
    Button* pageBack = nullptr;
    Button* pageOn = nullptr;
    std::array<TimelineChipControls, kTimelineMaxLength> chips{};
    Image* nowMark = nullptr;     // TimelineNowMark: under the turn the run is at
    Label* limitMark = nullptr;   // TimelineLimitMark
    Element* detail = nullptr;    // TimelineDetail: the tapped chip's details
    Label* detailText = nullptr;  // TimelineDetailText
    // Lies under the details and over the rest of the screen while they are open: a tap
    // anywhere else closes them.
    Button* detailCloser = nullptr;
    TimelineLaneControls lanes;
    // What the lane view takes the place of while it shows, and the skill button's holder,
    // which waits while it would lie on the lanes.
    Element* enemySide = nullptr;
    Element* skillHolder = nullptr;
};

// Builds the strip in the free line of `controlBar`, under its buttons; the lane view, which
// takes the enemy team's place, and the details box on top of the screen in `root`.
TimelineStripControls buildTimelineStrip(Element& controlBar, Element& root);

// The look-ahead the strip's controls ask for.
TimelineOptions timelineOptions(const TimelineStripControls& controls);

// How the chips of a strip of `length` turns share a chip area `width` wide: all side by side
// when each gets the least width that shows a letter and five characters of a name; else
// pages of as many as fit that way between two arrows.
struct ChipLayout {
    float pitch = 0;          // from one chip's left edge to the next one's
    std::size_t perPage = 0;  // chips in view at once
    bool paged = false;       // the arrows show
};
ChipLayout chipLayout(float width, int length);

// The chips' page that holds chip `chip`, and how many pages a strip has.
std::size_t pageOf(const ChipLayout& layout, std::size_t chip);
std::size_t pageCount(const ChipLayout& layout, int length);

// Shows the entries as chips: one spot per turn of the chosen length, page `page` of them in
// view, the side's colour, the slot letter (with a mark for a skill) and the name as far as the
// spot's width allows. In a run the turn the run is at is marked; a list cut short ends with
// the limit mark. Only what differs from what the strip shows is written, so an unchanged
// timeline costs no repaint.
void showTimeline(TimelineStripControls& controls, const Timeline& timeline, int length,
                  bool runPhase, std::size_t page);

// Only which chips and marks show, as showTimeline sets them, for a strip out of sight behind
// its lanes: the chips' places and texts wait until they show again.
void markTimelineTurns(TimelineStripControls& controls, const Timeline& timeline, int length,
                       bool runPhase);

// Shows the details of chip `chip` in the details box and frames the chip, or hides the box
// for none.
void showTimelineDetail(TimelineStripControls& controls, std::optional<std::size_t> chip);

}  // namespace kt
