#include "screen/timeline_strip.h"

#include <algorithm>
#include <string>

#include "platform/element_tree.h"
#include "screen/place.h"
#include "screen/timeline_look.h"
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
constexpr float kChipHeight = 25;
constexpr float kChipGap = 2;
// The narrowest chip that shows its slot letter and five characters of any monster's name (or
// all of it) in the strip's 11 px type.
constexpr float kChipMinWidth = 56;
constexpr float kArrowWidth = 22;
constexpr float kArrowGap = 2;
constexpr float kFrameWidth = 2;
// The details box: in the phone's shape below the enemy team's header, which it leaves free.
constexpr float kEnemyHeaderHeight = 44;
constexpr float kDetailHeight = 44;

constexpr Color kFrameColor{0.98f, 0.93f, 0.62f, 1};

void placeChip(TimelineChipControls& c, float x, float width) {
    place(*c.chip, x, 0, width, kChipHeight);
    place(*c.frame, 0, 0, width, kChipHeight);
    const float inset = c.frame->shown() ? kFrameWidth : 0;
    place(*c.back, inset, inset, width - 2 * inset, kChipHeight - 2 * inset);
    place(*c.slot, 0, 1, width, 12);
    place(*c.name, 0, 12, width, 12);
}

void showChip(TimelineChipControls& c, const TimelineEntry& entry, bool now) {
    c.back->setColor(turnColor(sideOf(entry.acting.slot) == Side::Player, now));
    std::string letter(1, letterOf(entry.acting.slot));
    c.slot->setText(entry.skill ? letter + " \u2726" : letter);
    c.name->setText(
        std::string(kRosterEntries[static_cast<std::size_t>(entry.acting.monster)].name));
    c.chip->setCaption(timelineWords(entry));
}

// A chip's parts are made when the chip first shows: most strips never reach the longest lengths.
void makeChipParts(TimelineChipControls& c) {
    if (c.frame != nullptr) {
        return;
    }
    c.frame = &c.chip->add<Image>("");
    c.frame->setColor(kFrameColor);
    c.frame->hide();
    c.back = &c.chip->add<Image>("");
    c.slot = &c.chip->add<Label>("");
    c.slot->mark("TimelineText");
    c.name = &c.chip->add<Label>("");
    c.name->mark("TimelineText");
}

Button& arrow(Element& area, const char* caption) {
    auto& button = area.add<Button>("");
    button.setCaption(caption);
    button.hide();
    return button;
}

}  // namespace

ChipLayout chipLayout(float width, int length) {
    const float least = kChipMinWidth + kChipGap;
    const auto turns = static_cast<float>(std::max(1, length));
    if (turns * least <= width) {
        return {width / turns, static_cast<std::size_t>(turns), false};
    }
    const float inner = width - 2 * (kArrowWidth + kArrowGap);
    const auto perPage = static_cast<std::size_t>(std::max(1.0f, inner / least));
    return {inner / static_cast<float>(perPage), perPage, true};
}

std::size_t pageOf(const ChipLayout& layout, std::size_t chip) {
    return chip / std::max<std::size_t>(1, layout.perPage);
}

std::size_t pageCount(const ChipLayout& layout, int length) {
    return pageOf(layout, static_cast<std::size_t>(std::max(1, length)) - 1) + 1;
}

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
    c.length->setValueWithoutNotify(kTimelineDefaultLength - kTimelineMinLength);
    c.playSkills =
        &place(c.strip->add<Toggle>("TimelinePlaySkillsToggle"), 136, 0, 70, kControlsHeight);
    c.playSkills->setCaption("Skills");
    c.playSkills->setOn(true);
    c.lanesView = &place(c.strip->add<Toggle>("TimelineViewToggle"), 210, 0, 70, kControlsHeight);
    c.lanesView->setCaption("Lanes");

    c.chipArea = &place(c.strip->add<Group>("TimelineChips"), kChipAreaX, kChipAreaY,
                        controlBar.size().width - 2 * kChipAreaX, kStripHeight - kChipAreaY);
    c.pageBack = &arrow(*c.chipArea, "\u25C0");
    c.chipWindow = &c.chipArea->add<Group>("");
    c.chipWindow->mark("TimelineChipWindow");
    c.pageOn = &arrow(*c.chipArea, "\u25B6");
    for (std::size_t k = 0; k < c.chips.size(); ++k) {
        TimelineChipControls& chip = c.chips[k];
        chip.chip = &c.chipWindow->add<Button>("TimelineChip" + std::to_string(k));
        chip.chip->mark("TimelineChip");
        chip.chip->hide();
    }
    c.nowMark = &c.chipWindow->add<Image>("TimelineNowMark");
    c.nowMark->setColor({0.96f, 0.77f, 0.24f, 1});
    c.nowMark->hide();
    c.limitMark = &c.chipWindow->add<Label>("TimelineLimitMark", "limit reached");
    c.limitMark->mark("TimelineText");
    c.limitMark->hide();

    c.enemySide = root.tree()->find("EnemySide");
    c.skillHolder = root.tree()->find("allUnitSpellsHolderReference");
    c.lanes = buildTimelineLanes(root);
    c.detailCloser = &place(root.add<Button>(""), 0, 0, root.size().width, root.size().height);
    c.detailCloser->mark("TimelineDetailCloser");
    c.detailCloser->hide();
    const float detailY =
        controlBar.position().y + controlBar.size().height + kEnemyHeaderHeight + 2;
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

void markTimelineTurns(TimelineStripControls& c, const Timeline& timeline, int length,
                       bool runPhase) {
    for (std::size_t k = 0; k < c.chips.size(); ++k) {
        const bool shows = k < timeline.entries.size();
        if (shows) {
            makeChipParts(c.chips[k]);
        }
        c.chips[k].chip->setShown(shows);
    }
    c.nowMark->setShown(runPhase && !timeline.entries.empty() && timeline.entries[0].turn == 0);
    c.limitMark->setShown(timeline.limitReached &&
                          timeline.entries.size() < static_cast<std::size_t>(length));
}

void showTimeline(TimelineStripControls& c, const Timeline& timeline, int length, bool runPhase,
                  std::size_t page) {
    markTimelineTurns(c, timeline, length, runPhase);
    const Size area = c.chipArea->size();
    const ChipLayout layout = chipLayout(area.width, length);
    const float side = layout.paged ? kArrowWidth + kArrowGap : 0;
    place(*c.chipWindow, side, 0, area.width - 2 * side, area.height);
    place(*c.pageBack, 0, 0, kArrowWidth, kChipHeight).setShown(layout.paged);
    place(*c.pageOn, area.width - kArrowWidth, 0, kArrowWidth, kChipHeight).setShown(layout.paged);
    c.pageBack->setInteractive(page > 0);
    c.pageOn->setInteractive(page + 1 < pageCount(layout, length));

    const float step = layout.pitch;
    const float width = step - kChipGap;
    const float first = static_cast<float>(page * layout.perPage);
    for (std::size_t k = 0; k < c.chips.size() && k < timeline.entries.size(); ++k) {
        TimelineChipControls& chip = c.chips[k];
        placeChip(chip, (static_cast<float>(k) - first) * step, width);
        showChip(chip, timeline.entries[k], c.nowMark->shown() && k == 0);
    }
    place(*c.nowMark, -first * step, kChipHeight + 1, width, 2);
    const auto shown = static_cast<float>(timeline.entries.size());
    const auto left = static_cast<float>(length) - shown;
    place(*c.limitMark, (shown - first) * step, 0, left * step - kChipGap, kChipHeight);
}

void showTimelineDetail(TimelineStripControls& c, std::optional<std::size_t> chip) {
    // The open chip's index; past the last chip for none.
    std::size_t open = chip.value_or(c.chips.size());
    if (open < c.chips.size() && !c.chips[open].chip->shown()) {
        open = c.chips.size();
    }
    for (std::size_t k = 0; k < c.chips.size(); ++k) {
        TimelineChipControls& shown = c.chips[k];
        if (shown.frame != nullptr && shown.frame->shown() != (k == open)) {
            shown.frame->setShown(k == open);
            placeChip(shown, shown.chip->position().x, shown.chip->size().width);
        }
    }
    if (open == c.chips.size()) {
        c.detail->hide();
        c.detailCloser->hide();
        return;
    }
    c.detailText->setText(c.chips[open].chip->caption());
    const Element& root = *c.detailCloser->parent();
    place(*c.detailCloser, 0, 0, root.size().width, root.size().height).show();
    c.detail->show();
}

}  // namespace kt
