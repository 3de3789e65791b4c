/*
 * Builds the turn-order strip once and then redraws it from a computed timeline.
 * buildTimelineStrip creates the length and skill controls, a fixed set of hidden chips, two marks
 * and a detail panel; timelineOptions reads the controls back. showTimeline lays the chips out for
 * the chosen length, fills one per entry and hides the rest. Each filled chip keeps its full
 * description as its caption, which showTimelineDetail later copies into the detail panel.
 */
#include "screen/timeline_strip.h"

#include <string>

#include "screen/timeline_words.h"

namespace kt {

namespace {

// Strip geometry (logical pixels), under the control bar's buttons: a line for its controls
// (whose right half the set-up phase lends to other controls), then the chips across the bar.
constexpr float kStripY = 52;
constexpr float kStripHeight = 52;
constexpr float kControlsHeight = 22;
constexpr float kChipAreaX = 8;
constexpr float kChipAreaY = 24;
// Together with kChipAreaX on both sides this makes up the 540 of the screen's width.
constexpr float kChipAreaWidth = 524;
// A chip, a gap of 1 and the 2 high mark below it fill the 28 that kStripHeight leaves under
// kChipAreaY.
constexpr float kChipHeight = 25;
constexpr float kChipGap = 2;
constexpr float kDetailHeight = 44;
// Below these widths a chip leaves out its name, then its letter.
constexpr float kNameWidth = 24;
constexpr float kLetterWidth = 10;

constexpr Color kPlayerChip{0.24f, 0.47f, 0.82f, 1};
constexpr Color kEnemyChip{0.80f, 0.29f, 0.27f, 1};
// The turn the run is at stands out in a lighter shade of its side.
constexpr Color kPlayerChipNow{0.40f, 0.66f, 1.0f, 1};
constexpr Color kEnemyChipNow{1.0f, 0.45f, 0.40f, 1};

template <class T>
T& place(T& e, float x, float y, float w, float h) {
    e.setPosition({x, y});
    e.setSize({w, h});
    return e;
}

float pitch(int length) {
    return kChipAreaWidth / static_cast<float>(length);
}

void placeChip(TimelineChipControls& c, float x, float width) {
    place(*c.chip, x, 0, width, kChipHeight);
    place(*c.back, 0, 0, width, kChipHeight);
    place(*c.slot, 0, 1, width, 12);
    place(*c.name, 0, 12, width, 12);
    // A length of 20 gives chips 524 / 20 - 2 = 24.2 wide, enough for the name; at 21 they are
    // 22.95 wide and keep just the letter. From 44 on the width falls below 10 and the letter goes
    // too.
    c.slot->setShown(width >= kLetterWidth);
    c.name->setShown(width >= kNameWidth);
}

void showChip(TimelineChipControls& c, const TimelineEntry& entry, bool now) {
    const bool player = sideOf(entry.acting.slot) == Side::Player;
    c.back->setColor(now ? (player ? kPlayerChipNow : kEnemyChipNow)
                         : (player ? kPlayerChip : kEnemyChip));
    std::string letter(1, letterOf(entry.acting.slot));
    c.slot->setText(entry.skill ? letter + " \u2726" : letter);
    // The monster indexes the roster directly, so an entry must carry a valid roster position.
    c.name->setText(
        std::string(kRosterEntries[static_cast<std::size_t>(entry.acting.monster)].name));
    c.chip->setCaption(timelineWords(entry));
    c.chip->show();
}

}  // namespace

TimelineStripControls buildTimelineStrip(Element& controlBar, Element& root) {
    TimelineStripControls c;
    c.strip = &place(controlBar.add<Group>("TimelineStrip"), 0, kStripY, controlBar.size().width,
                     kStripHeight);
    place(c.strip->add<Label>("TimelineTitle", "Turn order"), 8, 0, 70, kControlsHeight)
        .mark("TimelineText");
    c.length = &place(c.strip->add<Dropdown>("TimelineLengthDropdown"), 80, 0, 52, kControlsHeight);
    for (int turns = kTimelineMinLength; turns <= kTimelineMaxLength; ++turns) {
        c.length->addOption({std::to_string(turns), nullptr});
    }
    // The dropdown's value is a position in its options, not a number of turns: position 0 stands
    // for kTimelineMinLength, which timelineOptions adds back.
    c.length->setValueWithoutNotify(kTimelineDefaultLength - kTimelineMinLength);
    c.playSkills =
        &place(c.strip->add<Toggle>("TimelinePlaySkillsToggle"), 136, 0, 70, kControlsHeight);
    c.playSkills->setCaption("Skills");
    c.playSkills->setOn(true);

    c.chipArea = &place(c.strip->add<Group>("TimelineChips"), kChipAreaX, kChipAreaY,
                        kChipAreaWidth, kStripHeight - kChipAreaY);
    for (std::size_t k = 0; k < c.chips.size(); ++k) {
        TimelineChipControls& chip = c.chips[k];
        chip.chip = &c.chipArea->add<Button>("TimelineChip" + std::to_string(k));
        chip.chip->mark("TimelineChip");
        chip.back = &chip.chip->add<Image>("");
        chip.slot = &chip.chip->add<Label>("");
        chip.slot->mark("TimelineText");
        chip.name = &chip.chip->add<Label>("");
        chip.name->mark("TimelineText");
        chip.chip->hide();
    }
    c.nowMark = &c.chipArea->add<Image>("TimelineNowMark");
    c.nowMark->setColor({0.96f, 0.77f, 0.24f, 1});
    c.nowMark->hide();
    c.limitMark = &c.chipArea->add<Label>("TimelineLimitMark", "limit reached");
    c.limitMark->mark("TimelineText");
    c.limitMark->hide();

    // The panel hangs from the root, just under the control bar. The bar's position and height are
    // read once here, so the bar must already be laid out.
    const float detailY = controlBar.position().y + controlBar.size().height;
    c.detail =
        &place(root.add<Group>("TimelineDetail"), 4, detailY, root.size().width - 8, kDetailHeight);
    place(c.detail->add<Image>("TimelineDetailBackground"), 0, 0, root.size().width - 8,
          kDetailHeight)
        .setColor({0.10f, 0.13f, 0.20f, 1});
    c.detailText = &place(c.detail->add<Label>("TimelineDetailText"), 8, 2, root.size().width - 24,
                          kDetailHeight - 4);
    c.detailText->mark("TimelineDetailText");
    c.detail->hide();
    return c;
}

TimelineOptions timelineOptions(const TimelineStripControls& c) {
    return {kTimelineMinLength + c.length->value(), c.playSkills->on()};
}

// The length must be above zero, because the pitch divides by it, and should be the one the
// timeline was computed for. Entries beyond the number of chips are not drawn.
void showTimeline(TimelineStripControls& c, const Timeline& timeline, int length, bool runPhase) {
    const float step = pitch(length);
    const float width = step - kChipGap;
    // Turn 0 is the turn the run stands at. Just the first entry can be highlighted, and outside
    // the run phase none is.
    const bool atTurn = runPhase && !timeline.entries.empty() && timeline.entries[0].turn == 0;
    for (std::size_t k = 0; k < c.chips.size(); ++k) {
        TimelineChipControls& chip = c.chips[k];
        placeChip(chip, static_cast<float>(k) * step, width);
        if (k < timeline.entries.size()) {
            showChip(chip, timeline.entries[k], atTurn && k == 0);
        } else {
            chip.chip->hide();
        }
    }
    place(*c.nowMark, 0, kChipHeight + 1, width, 2);
    c.nowMark->setShown(atTurn);

    const auto shown = static_cast<float>(timeline.entries.size());
    const auto left = static_cast<float>(length) - shown;
    // The mark fills the room of the turns that are absent. With 7 entries at length 10 the step
    // is 52.4, so it starts at 366.8 and is 3 * 52.4 - 2 = 155.2 wide.
    place(*c.limitMark, shown * step, 0, left * step - kChipGap, kChipHeight);
    c.limitMark->setShown(timeline.limitReached && left > 0);
}

void showTimelineDetail(TimelineStripControls& c, std::optional<std::size_t> chip) {
    // No chip, a position out of range or a hidden chip closes the panel. showTimeline leaves the
    // panel alone, so after a redraw this has to be called again to bring the text up to date.
    if (!chip || *chip >= c.chips.size() || !c.chips[*chip].chip->shown()) {
        c.detail->hide();
        return;
    }
    c.detailText->setText(c.chips[*chip].chip->caption());
    c.detail->show();
}

}  // namespace kt
