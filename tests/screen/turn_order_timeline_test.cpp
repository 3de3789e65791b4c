/*
 * Runs the timeline strip inside a whole session, where edits and clicks reach it through the
 * frame loop. Each frame looks ahead from the current battle and redraws the strip, so most tests
 * act on a control, run a frame and then read the chips. Taps on chips are the exception: they
 * open and close the details box at once.
 */
#include "screen/turn_order_timeline.h"

#include <gtest/gtest.h>

#include "analysis/timeline.h"
#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

constexpr int kTiana = 482;
constexpr int kAbigail = 1;

// Counts the changes of the strip's own elements.
struct StripChanges : ChangeListener {
    const TimelineStripControls& strip;
    int changes = 0;
    explicit StripChanges(const TimelineStripControls& s) : strip(s) {}
    void elementChanged(Element& e, Aspect) override {
        // Walks up from the changed element and counts it once if it is, or lies inside, the strip
        // or the details box. Changes elsewhere on the screen are ignored.
        for (const Element* a = &e; a != nullptr; a = a->parent()) {
            if (a == strip.strip || a == strip.detail) {
                ++changes;
                return;
            }
        }
    }
};

class TurnOrderTimelineTest : public ScreenTest {
  protected:
    // The enemy's Tiana at 100 acts before the player's Abigail at 20; raising Abigail to 150 in a
    // test swaps the first chip.
    TurnOrderTimelineTest() {
        setUnit(SlotId::EPA, kTiana, "100", false);
        setUnit(SlotId::PA, kAbigail, "20", false);
    }
    TimelineStripControls& strip() { return controls().timeline; }
    std::size_t chipsShown() {
        std::size_t shown = 0;
        for (const auto& chip : strip().chips) {
            shown += chip.chip->shown() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(TurnOrderTimelineTest, EachFrameShowsTheTimelineOfTheBattleAsItStands) {
    session().frame();
    // An independent look-ahead with the default 12 turns and skills played must equal the
    // timeline the screen holds.
    EXPECT_EQ(kt().turnOrder().timeline(), lookAhead(kt().battle, {12, true}));
    EXPECT_EQ(chipsShown(), 12u);
    EXPECT_EQ(strip().chips[0].name->text(), "Tiana");

    row(SlotId::PA).runeSpeedInput->setText("150");
    session().frame();
    EXPECT_EQ(kt().turnOrder().timeline(), lookAhead(kt().battle, {12, true}));
    EXPECT_EQ(strip().chips[0].name->text(), "Abigail");
}

TEST_F(TurnOrderTimelineTest, NothingChangedCostsNoChangeOfTheStrip) {
    controls().startButton->click();
    // Gives the started run time to settle; the assertion below confirms it did before counting
    // begins.
    for (int frame = 0; frame < 60; ++frame) {
        session().frame();
    }
    ASSERT_TRUE(kt().maxCalcCompleted);
    StripChanges changes(strip());
    session().tree().addListener(&changes);
    session().frame();
    session().frame();
    EXPECT_EQ(changes.changes, 0);
    controls().addTurnButton->click();
    session().frame();
    // Shows that the listener does see strip changes, so the zero above means something.
    EXPECT_GT(changes.changes, 0);
    session().tree().removeListener(&changes);
}

TEST_F(TurnOrderTimelineTest, TheLengthAndTheSkillSwitchTakeEffectAtTheNextFrame) {
    // Drops lines logged during set-up, so the check after the frame covers that frame alone.
    session().log().takeLines();
    // Index 0 of the length options, which is 4 turns.
    strip().length->setValue(0);
    strip().playSkills->setOn(false);
    session().frame();
    // The look-ahead's own diagnostics never reach the log.
    EXPECT_TRUE(session().log().takeLines().empty());
    EXPECT_EQ(chipsShown(), 4u);
    EXPECT_EQ(kt().turnOrder().timeline(), lookAhead(kt().battle, {4, false}));
    EXPECT_EQ(strip().chips[0].slot->text(), "A");
    strip().playSkills->setOn(true);
    session().frame();
    EXPECT_EQ(strip().chips[0].slot->text(), "A \u2726");
}

TEST_F(TurnOrderTimelineTest, ATapOpensAChipsDetailsAndASecondTapClosesThem) {
    session().frame();
    strip().chips[1].chip->click();
    EXPECT_TRUE(strip().detail->visible());
    EXPECT_EQ(strip().detailText->text(), strip().chips[1].chip->caption());
    strip().chips[2].chip->click();
    EXPECT_EQ(strip().detailText->text(), strip().chips[2].chip->caption());
    // Tapping the chip whose details are open closes them, whereas tapping another chip moved the
    // box to it.
    strip().chips[2].chip->click();
    EXPECT_FALSE(strip().detail->shown());

    // Open details follow their chip, and close when the chip goes.
    strip().chips[5].chip->click();
    row(SlotId::PA).runeSpeedInput->setText("150");
    session().frame();
    EXPECT_EQ(strip().detailText->text(), strip().chips[5].chip->caption());
    // Four turns leave chips 0 to 3, so chip 5 disappears and its open details go with it.
    strip().length->setValue(0);
    session().frame();
    EXPECT_FALSE(strip().detail->shown());
}

TEST_F(TurnOrderTimelineTest, TheStripGivesWayToTheSearchHint) {
    row(SlotId::PC).searchButton->click();
    session().frame();
    EXPECT_FALSE(strip().strip->visible());
    // The same button closes the search again, which brings the strip back.
    row(SlotId::PC).searchButton->click();
    session().frame();
    EXPECT_TRUE(strip().strip->visible());
}

}  // namespace
}  // namespace kt::test
