#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "analysis/timeline_entry.h"
#include "platform/controls.h"

namespace kt {

// One chip of the turn-order strip: a tap target over the side's colour, the slot letter with
// the skill mark, and the monster's name.
struct TimelineChipControls {
    Button* chip = nullptr;  // TimelineChip0 ...; its caption holds the turn's details in words
    Image* back = nullptr;
    Label* slot = nullptr;
    Label* name = nullptr;
};

struct TimelineStripControls {
    Group* strip = nullptr;        // TimelineStrip
    Dropdown* length = nullptr;    // TimelineLengthDropdown: option k is 4 + k turns
    Toggle* playSkills = nullptr;  // TimelinePlaySkillsToggle
    Group* chipArea = nullptr;     // TimelineChips
    std::array<TimelineChipControls, kTimelineMaxLength> chips{};
    Image* nowMark = nullptr;     // TimelineNowMark: under the turn the run is at
    Label* limitMark = nullptr;   // TimelineLimitMark
    Element* detail = nullptr;    // TimelineDetail: the tapped chip's details
    Label* detailText = nullptr;  // TimelineDetailText
};

// Builds the strip in the free line of `controlBar`, under its buttons, and the details box just
// below the bar, over the enemy panel's header (added to `root` so that it lies on top).
TimelineStripControls buildTimelineStrip(Element& controlBar, Element& root);

// The look-ahead the strip's controls ask for.
TimelineOptions timelineOptions(const TimelineStripControls& controls);

// Shows the entries as chips: one spot per turn of the chosen length, the side's colour, the
// slot letter (with a mark for a skill) and the name as far as the spot's width allows. In a run
// the turn the run is at is marked; a list cut short ends with the limit mark. Only what differs
// from what the strip shows is written, so an unchanged timeline costs no repaint.
void showTimeline(TimelineStripControls& controls, const Timeline& timeline, int length,
                  bool runPhase);

// Shows the details of chip `chip` in the details box, or hides the box for none.
void showTimelineDetail(TimelineStripControls& controls, std::optional<std::size_t> chip);

}  // namespace kt
