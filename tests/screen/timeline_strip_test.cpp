#include "screen/timeline_strip.h"

#include <gtest/gtest.h>

#include "screen/screen_definition.h"
#include "screen/timeline_words.h"

namespace kt {
namespace {

constexpr int kTiana = 482;
constexpr int kEshir = 138;
// Number 0 is a real monster, so it cannot double as "no unit".
constexpr int kAbellio = 0;

struct ChangeCounter : ChangeListener {
    int changes = 0;
    // Counts changes anywhere in the tree it listens to, whichever element or aspect is involved.
    void elementChanged(Element&, Aspect) override { ++changes; }
};

class TimelineStripTest : public ::testing::Test {
  protected:
    std::unique_ptr<Screen> screen = buildScreen();
    // Refers into the screen above, so screen has to be declared, and thus initialised, first.
    TimelineStripControls& strip = screen->controls.timeline;

    // Turns 0, 1 and 2 go to player B, enemy A and player A. The first and third share a side,
    // which lets the tests compare shades within one colour. Only the first entry has a next unit
    // and a skill.
    static Timeline threeTurns() {
        Timeline t;
        TimelineEntry tiana;
        tiana.acting = {SlotId::PB, kTiana, 104.58f};
        tiana.next = TimelineUnit{SlotId::EPA, kEshir, 98.47f};
        tiana.margin = 104.58f - 98.47f;
        tiana.skill = true;
        TimelineEntry eshir;
        eshir.turn = 1;
        eshir.ticks = 1;
        eshir.acting = {SlotId::EPA, kEshir, 100.2f};
        TimelineEntry abellio;
        abellio.turn = 2;
        abellio.ticks = 4;
        abellio.acting = {SlotId::PA, kAbellio, 101};
        t.entries = {tiana, eshir, abellio};
        return t;
    }
};

TEST_F(TimelineStripTest, StartsAtTwelveTurnsWithSkillsPlayedAndNoChips) {
    EXPECT_EQ(strip.length->options().size(), 47u);
    // The dropdown's value is an index into its options, not a number of turns; index 0 below
    // stands for 4 turns.
    EXPECT_EQ(strip.length->options()[static_cast<std::size_t>(strip.length->value())].text, "12");
    EXPECT_EQ(timelineOptions(strip), (TimelineOptions{12, true}));
    strip.length->setValue(0);
    strip.playSkills->setOn(false);
    EXPECT_EQ(timelineOptions(strip), (TimelineOptions{4, false}));
    for (const auto& chip : strip.chips) {
        EXPECT_FALSE(chip.chip->shown());
    }
    EXPECT_FALSE(strip.detail->shown());
    EXPECT_TRUE(strip.strip->visible());
}

TEST_F(TimelineStripTest, OneChipPerTurnInTheSidesColourWithLetterSkillMarkAndName) {
    showTimeline(strip, threeTurns(), 12, true, 0);
    // Twelve readable chips take more than the phone's width: eight show at once.
    const float pitch = (524.0f - 48) / 8;
    const float width = pitch - 2;
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(strip.chips[k].chip->shown()) << k;
        EXPECT_EQ(strip.chips[k].chip->size().width, width) << k;
        EXPECT_EQ(strip.chips[k].chip->caption(), timelineWords(threeTurns().entries[k])) << k;
    }
    EXPECT_FALSE(strip.chips[3].chip->shown());
    EXPECT_EQ(strip.chips[0].slot->text(), "B \u2726");
    EXPECT_EQ(strip.chips[0].name->text(), "Tiana");
    EXPECT_EQ(strip.chips[1].slot->text(), "A");
    EXPECT_EQ(strip.chips[1].name->text(), "Eshir");
    // The turn the run is at in a lighter shade of its side.
    EXPECT_NE(strip.chips[0].back->color(), strip.chips[2].back->color());
    EXPECT_NE(strip.chips[1].back->color(), strip.chips[2].back->color());
    EXPECT_EQ(strip.chips[1].chip->position().x, pitch);
    EXPECT_TRUE(strip.nowMark->shown());
    EXPECT_FALSE(strip.limitMark->shown());
    showTimeline(strip, threeTurns(), 12, false, 0);
    EXPECT_EQ(strip.chips[0].back->color(), strip.chips[2].back->color());
}

TEST_F(TimelineStripTest, TheTurnTheRunIsAtIsMarkedOnlyInARun) {
    Timeline fromSetUp = threeTurns();
    showTimeline(strip, fromSetUp, 12, false, 0);
    EXPECT_FALSE(strip.nowMark->shown());
    // In a run with no unit ready, the list starts at the first press.
    Timeline noneReady = threeTurns();
    noneReady.entries.erase(noneReady.entries.begin());
    showTimeline(strip, noneReady, 12, true, 0);
    EXPECT_FALSE(strip.nowMark->shown());
}

TEST_F(TimelineStripTest, ACutShortListEndsWithTheLimitMarkOverTheSpotsLeft) {
    Timeline t = threeTurns();
    t.limitReached = true;
    showTimeline(strip, t, 4, true, 0);
    EXPECT_TRUE(strip.limitMark->shown());
    EXPECT_EQ(strip.limitMark->position().x, 3 * 131.0f);
    EXPECT_EQ(strip.limitMark->size().width, 129.0f);
    t.entries.clear();
    showTimeline(strip, t, 4, true, 0);
    EXPECT_EQ(strip.limitMark->position().x, 0);
    EXPECT_EQ(strip.limitMark->size().width, 4 * 131.0f - 2);
}

// However long the strip, a chip keeps the width that shows a letter and five characters of a
// name: the chips share the area while they fit, and page between two arrows when they do not.
TEST(ChipLayoutTest, KeepsEveryChipReadable) {
    const struct {
        float width;
        int length;
        bool paged;
        std::size_t perPage;
        std::size_t pages;
    } cases[] = {
        {524, 4, false, 4, 1},    {524, 9, false, 9, 1},   {524, 10, true, 8, 2},
        {524, 12, true, 8, 2},    {524, 50, true, 8, 7},   {1064, 12, false, 12, 1},
        {1064, 18, false, 18, 1}, {1064, 19, true, 17, 2}, {1064, 50, true, 17, 3},
        {40, 12, true, 1, 12},
    };
    for (const auto& c : cases) {
        const ChipLayout layout = chipLayout(c.width, c.length);
        EXPECT_EQ(layout.paged, c.paged) << c.width << ' ' << c.length;
        EXPECT_EQ(layout.perPage, c.perPage) << c.width << ' ' << c.length;
        EXPECT_EQ(pageCount(layout, c.length), c.pages) << c.width << ' ' << c.length;
        if (c.width > 100) {
            EXPECT_GE(layout.pitch - 2, 56.0f) << c.width << ' ' << c.length;
            const float arrows = layout.paged ? 48 : 0;
            EXPECT_LE(static_cast<float>(layout.perPage) * layout.pitch, c.width - arrows + 0.01f);
        }
    }
}

TEST_F(TimelineStripTest, APageShowsItsChipsInTheWindowBetweenTheArrows) {
    Timeline t;
    for (int k = 0; k < 12; ++k) {
        TimelineEntry e = threeTurns().entries[static_cast<std::size_t>(k % 3)];
        e.turn = k;
        t.entries.push_back(e);
    }
    showTimeline(strip, t, 12, true, 1);
    EXPECT_TRUE(strip.pageBack->shown());
    EXPECT_TRUE(strip.pageOn->shown());
    EXPECT_TRUE(strip.pageBack->interactive());
    EXPECT_FALSE(strip.pageOn->interactive());
    const float window = strip.chipWindow->size().width;
    EXPECT_EQ(strip.chipWindow->position().x, 24);
    for (std::size_t k = 0; k < 12; ++k) {
        const float left = strip.chips[k].chip->position().x;
        const bool inView = left >= 0 && left + strip.chips[k].chip->size().width <= window;
        EXPECT_EQ(inView, k >= 8) << k;
    }
    // The turn the run is at lies on the first page, out of view here.
    EXPECT_LT(strip.nowMark->position().x, 0);
    showTimeline(strip, t, 12, true, 0);
    EXPECT_FALSE(strip.pageBack->interactive());
    EXPECT_TRUE(strip.pageOn->interactive());
    EXPECT_EQ(strip.chips[0].chip->position().x, 0);
    showTimeline(strip, threeTurns(), 4, true, 0);
    EXPECT_FALSE(strip.pageBack->shown());
    EXPECT_EQ(strip.chipWindow->position().x, 0);
}

TEST_F(TimelineStripTest, ShowingTheSameTimelineAgainChangesNothing) {
    showTimeline(strip, threeTurns(), 12, true, 0);
    ChangeCounter counter;
    screen->tree.addListener(&counter);
    showTimeline(strip, threeTurns(), 12, true, 0);
    EXPECT_EQ(counter.changes, 0);
    Timeline later = threeTurns();
    later.entries[2].acting.monster = kTiana;
    showTimeline(strip, later, 12, true, 0);
    EXPECT_EQ(counter.changes, 1);  // the third chip's name
    screen->tree.removeListener(&counter);
}

TEST_F(TimelineStripTest, TheDetailsBoxShowsATappedChipsWords) {
    showTimeline(strip, threeTurns(), 12, true, 0);
    showTimelineDetail(strip, 1);
    EXPECT_TRUE(strip.detail->visible());
    EXPECT_TRUE(strip.detailCloser->visible());
    EXPECT_EQ(strip.detailText->text(), timelineWords(threeTurns().entries[1]));
    // The chip explained is framed: its back leaves the frame's edge showing.
    EXPECT_TRUE(strip.chips[1].frame->shown());
    EXPECT_FALSE(strip.chips[0].frame->shown());
    EXPECT_LT(strip.chips[1].back->size().width, strip.chips[1].chip->size().width);
    EXPECT_EQ(strip.chips[0].back->size().width, strip.chips[0].chip->size().width);
    showTimelineDetail(strip, 5);  // no turn there
    EXPECT_FALSE(strip.detail->shown());
    showTimelineDetail(strip, 0);
    showTimelineDetail(strip, std::nullopt);
    EXPECT_FALSE(strip.detail->shown());
    EXPECT_FALSE(strip.detailCloser->shown());
    for (const auto& chip : strip.chips) {
        EXPECT_TRUE(chip.frame == nullptr || !chip.frame->shown());
    }
}

}  // namespace
}  // namespace kt
