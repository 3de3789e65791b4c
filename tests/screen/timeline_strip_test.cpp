/*
 * Checks how a computed timeline is drawn on the strip of turn chips and in its details box.
 * Timelines are built by hand and passed to showTimeline with a length and a flag for being in a
 * run, so no battle is played. The tests then read back chip sizes, captions, colours and marks.
 * The screen is built afresh for each test, but calls within one test build on what earlier calls
 * left on the strip.
 */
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
    showTimeline(strip, threeTurns(), 12, true);
    // The strip's 524 units are split evenly and each chip gives up 2 as spacing: at 12 turns the
    // pitch is about 43.67 and the width about 41.67.
    const float width = 524.0f / 12 - 2;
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
    EXPECT_EQ(strip.chips[1].chip->position().x, 524.0f / 12);
    EXPECT_TRUE(strip.nowMark->shown());
    EXPECT_FALSE(strip.limitMark->shown());
    // Outside a run the first chip loses its lighter shade, so the two player chips match again.
    showTimeline(strip, threeTurns(), 12, false);
    EXPECT_EQ(strip.chips[0].back->color(), strip.chips[2].back->color());
}

TEST_F(TimelineStripTest, TheTurnTheRunIsAtIsMarkedOnlyInARun) {
    Timeline fromSetUp = threeTurns();
    showTimeline(strip, fromSetUp, 12, false);
    EXPECT_FALSE(strip.nowMark->shown());
    // In a run with no unit ready, the list starts at the first press.
    Timeline noneReady = threeTurns();
    // With the first entry gone the list opens with turn 1, so even in a run no chip stands for
    // the present moment.
    noneReady.entries.erase(noneReady.entries.begin());
    showTimeline(strip, noneReady, 12, true);
    EXPECT_FALSE(strip.nowMark->shown());
}

TEST_F(TimelineStripTest, ACutShortListEndsWithTheLimitMarkOverTheSpotsLeft) {
    Timeline t = threeTurns();
    t.limitReached = true;
    showTimeline(strip, t, 4, true);
    EXPECT_TRUE(strip.limitMark->shown());
    // Four turns give a pitch of 524 / 4 = 131. Three chips are taken, so the mark starts at 393
    // and fills the one spot left, 131 - 2 = 129 wide.
    EXPECT_EQ(strip.limitMark->position().x, 3 * 131.0f);
    EXPECT_EQ(strip.limitMark->size().width, 129.0f);
    t.entries.clear();
    showTimeline(strip, t, 4, true);
    // With no entries the mark covers all four spots, from 0 and 522 wide.
    EXPECT_EQ(strip.limitMark->position().x, 0);
    EXPECT_EQ(strip.limitMark->size().width, 4 * 131.0f - 2);
}

TEST_F(TimelineStripTest, NarrowChipsDropTheNameThenTheLetter) {
    const struct {
        int length;
        bool name;
        bool letter;
    } cases[] = {{12, true, true}, {20, true, true}, {24, false, true}, {50, false, false}};
    for (const auto& c : cases) {
        showTimeline(strip, threeTurns(), c.length, true);
        EXPECT_EQ(strip.chips[0].name->shown(), c.name) << c.length;
        EXPECT_EQ(strip.chips[0].slot->shown(), c.letter) << c.length;
    }
}

TEST_F(TimelineStripTest, ShowingTheSameTimelineAgainChangesNothing) {
    showTimeline(strip, threeTurns(), 12, true);
    ChangeCounter counter;
    // Attached after the first drawing, so only later calls are counted.
    screen->tree.addListener(&counter);
    showTimeline(strip, threeTurns(), 12, true);
    EXPECT_EQ(counter.changes, 0);
    Timeline later = threeTurns();
    later.entries[2].acting.monster = kTiana;
    showTimeline(strip, later, 12, true);
    EXPECT_EQ(counter.changes, 1);  // the third chip's name
    // The counter is a local while the screen belongs to the fixture, so it must be detached
    // before it goes out of scope.
    screen->tree.removeListener(&counter);
}

TEST_F(TimelineStripTest, TheDetailsBoxShowsATappedChipsWords) {
    showTimeline(strip, threeTurns(), 12, true);
    showTimelineDetail(strip, 1);
    EXPECT_TRUE(strip.detail->visible());
    EXPECT_EQ(strip.detailText->text(), timelineWords(threeTurns().entries[1]));
    showTimelineDetail(strip, 5);  // no turn there
    EXPECT_FALSE(strip.detail->shown());
    // Opens the box again, so that the next call has something to close.
    showTimelineDetail(strip, 0);
    showTimelineDetail(strip, std::nullopt);
    EXPECT_FALSE(strip.detail->shown());
}

}  // namespace
}  // namespace kt
