#include "screen/lineup_panel.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/lineup_text.h"
#include "screen/escape_levels.h"
#include "screen/lineup_entry.h"
#include "screen/session_host.h"
#include "support/memory_lineups.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every test starts with the panel already open. A test that puts names into the store directly
// closes and reopens the panel before it relies on the list.
class LineUpPanelTest : public ::testing::Test {
  protected:
    LineUpPanelTest() { click("LineUpsButton"); }

    template <class T = Element>
    T& element(const std::string& name) {
        // The lookup is repeated on each call because a load replaces the session: a reference
        // kept from before settle would belong to the old screen. The same holds for kt().
        T* found = host_.session().tree().findAs<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void click(const std::string& name) { element<Button>(name).click(); }
    void typeName(const std::string& name) { element<TextInput>("LineUpNameInput").setText(name); }
    std::string message() { return element<Label>("LineUpMessage").text(); }
    bool confirmShown() { return element("LineUpConfirm").shown(); }
    KeltoTicks& kt() { return host_.session().calculator(); }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const auto& option : element<Dropdown>("LineUpList").options()) {
            names.push_back(option.text);
        }
        return names;
    }
    void enterSample() { enterLineUp(kt(), test::sampleLineUp()); }

    // The store and the clipboard are declared before the host that gets their addresses, so they
    // are built first and destroyed last.
    test::MemoryLineUpStore store_;
    test::MemoryClipboard clipboard_;
    SessionHost host_{{}, &store_, &clipboard_};
};

TEST_F(LineUpPanelTest, SavesTheTeamsOnScreen) {
    EXPECT_TRUE(element("LineUpPanel").shown());
    enterSample();
    typeName("Guild war");
    click("LineUpSaveButton");
    EXPECT_EQ(store_.load("Guild war").lineUp, test::sampleLineUp());
    EXPECT_THAT(listed(), ElementsAre("Guild war"));
    EXPECT_EQ(message(), "Saved the teams as \"Guild war\".");
    EXPECT_FALSE(confirmShown());

    // A name of one blank is refused, and the reason goes to the warning log as well as to the
    // panel.
    typeName(" ");
    click("LineUpSaveButton");
    EXPECT_EQ(message(), "Not saved: a line-up name cannot begin or end with a blank.");
    EXPECT_THAT(host_.session().log().takeWarnings(), Contains(message()));
}

TEST_F(LineUpPanelTest, SavingOverANameAsksFirst) {
    store_.save("Arena", LineUp{});
    enterSample();
    typeName("Arena");
    click("LineUpSaveButton");
    ASSERT_TRUE(confirmShown());
    EXPECT_THAT(element<Label>("LineUpConfirmText").text(),
                HasSubstr("Replace the saved line-up \"Arena\""));
    click("LineUpConfirmNoButton");
    EXPECT_FALSE(confirmShown());
    // Answering No must leave the stored empty line-up as it was, not merely close the question.
    EXPECT_EQ(store_.load("Arena").lineUp, LineUp{});

    // The name field still reads "Arena", so this second save asks again and Yes can answer it.
    click("LineUpSaveButton");
    click("LineUpConfirmYesButton");
    EXPECT_EQ(store_.load("Arena").lineUp, test::sampleLineUp());
}

TEST_F(LineUpPanelTest, DeletingAsksFirstAndRenamingTakesTheTypedName) {
    store_.save("one", LineUp{});
    store_.save("two", LineUp{});
    click("LineUpCloseButton");
    click("LineUpsButton");
    ASSERT_THAT(listed(), ElementsAre("one", "two"));

    // Positions count from 0, so 1 is "two"; selecting it also fills the name field that the
    // rename then reads.
    element<Dropdown>("LineUpList").setValue(1);
    EXPECT_EQ(element<TextInput>("LineUpNameInput").text(), "two");
    typeName("three");
    click("LineUpRenameButton");
    EXPECT_THAT(store_.names(), ElementsAre("one", "three"));
    EXPECT_THAT(listed(), ElementsAre("one", "three"));
    // The selection stays on the renamed entry, which is what makes the delete below act on
    // "three".
    EXPECT_EQ(element<Dropdown>("LineUpList").value(), 1);

    click("LineUpDeleteButton");
    ASSERT_TRUE(confirmShown());
    click("LineUpConfirmNoButton");
    EXPECT_THAT(store_.names(), ElementsAre("one", "three"));
    click("LineUpDeleteButton");
    click("LineUpConfirmYesButton");
    EXPECT_THAT(store_.names(), ElementsAre("one"));
    EXPECT_EQ(message(), "Deleted \"three\".");
}

TEST_F(LineUpPanelTest, ClosingTheQuestionDoesNotAnswerYes) {
    store_.save("Arena", LineUp{});
    click("LineUpCloseButton");
    click("LineUpsButton");
    // The reopened panel has "Arena" as its one entry, so Delete has a target without a selection
    // being made here.
    click("LineUpDeleteButton");
    click("LineUpCloseButton");
    click("LineUpsButton");
    EXPECT_FALSE(confirmShown());
    click("LineUpConfirmYesButton");  // a hidden button a user cannot reach; nothing pending
    EXPECT_THAT(store_.names(), ElementsAre("Arena"));
}

// Escape steps back one level per press: the question as its No does, then the panel.
TEST_F(LineUpPanelTest, EscapeClosesTheQuestionThenThePanel) {
    store_.save("Arena", LineUp{});
    click("LineUpCloseButton");
    click("LineUpsButton");
    click("LineUpDeleteButton");
    ASSERT_TRUE(confirmShown());
    EXPECT_TRUE(closeInnermost(host_.session().screen()));
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(element("LineUpPanel").visible());
    EXPECT_THAT(store_.names(), ElementsAre("Arena"));
    EXPECT_TRUE(closeInnermost(host_.session().screen()));
    EXPECT_FALSE(element("LineUpPanel").visible());
    EXPECT_FALSE(closeInnermost(host_.session().screen()));
}

TEST_F(LineUpPanelTest, LoadingReplacesTheScreenOnceTheClickIsOver) {
    store_.save("sample", test::sampleLineUp());
    click("LineUpCloseButton");
    click("LineUpsButton");
    // Edits on screen that the line-up does not hold must not survive the load.
    element<Dropdown>("dropdownPlayerB").setValue(200);
    click("LineUpLoadButton");
    EXPECT_EQ(element<Dropdown>("dropdownPlayerB").value(),
              200);  // not yet: the click is still running

    // settle returns true when it carried out a waiting load. The kt() call after it reaches the
    // new session's calculator.
    ASSERT_TRUE(host_.settle());
    EXPECT_EQ(lineUpOf(kt()), test::sampleLineUp());
    EXPECT_FALSE(element("LineUpPanel").shown());
    EXPECT_THAT(host_.session().log().takeLines(),
                Contains("Loading line-up \"sample\" on a fresh screen."));
    // The request was used up by the first settle, so a second one finds nothing to do.
    EXPECT_FALSE(host_.settle());
}

// A launch that restores its last set-up enters it on the first screen rather than building a
// second one: the screen must come out as a load onto a fresh screen leaves it.
TEST(SessionHostFirstScreen, LoadingThereMatchesALoadOntoAFreshScreen) {
    test::MemoryLineUpStore store;
    SessionHost replaced({}, &store, nullptr);
    SessionHost first({}, &store, nullptr);
    // The same line-up and description go through both routes: loadNow replaces the running
    // screen, loadOnFirstScreen fills the existing one.
    replaced.loadNow(test::sampleLineUp(), "the set-up of the last launch");
    first.loadOnFirstScreen(test::sampleLineUp(), "the set-up of the last launch");

    KeltoTicks& a = replaced.session().calculator();
    KeltoTicks& b = first.session().calculator();
    EXPECT_EQ(lineUpOf(b), test::sampleLineUp());
    EXPECT_EQ(b.battle, a.battle);
    // A replaced screen also carries the start lines of the screen it replaced.
    const auto fromLoading = [](std::vector<std::string> lines) {
        // Drops everything before the loading line. If that line is absent, find returns end and
        // the result is empty, which the check for a non-empty list below catches.
        lines.erase(lines.begin(), std::find(lines.begin(), lines.end(),
                                             "Loading the set-up of the last launch on a fresh "
                                             "screen."));
        return lines;
    };
    const std::vector<std::string> loaded = fromLoading(first.session().log().takeLines());
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(loaded, fromLoading(replaced.session().log().takeLines()));
    EXPECT_EQ(first.session().log().takeWarnings(), replaced.session().log().takeWarnings());
}

TEST_F(LineUpPanelTest, LoadingDuringARunIsRefused) {
    store_.save("sample", test::sampleLineUp());
    click("LineUpCloseButton");
    element<Dropdown>("dropdownPlayerA").setValue(5);
    kt().controls().startButton->click();
    ASSERT_TRUE(kt().battle.running);
    click("LineUpsButton");
    click("LineUpLoadButton");
    EXPECT_FALSE(host_.settle());
    EXPECT_EQ(message(),
              "A line-up can only be loaded before Start: press Restart first. Nothing changed.");
    EXPECT_EQ(element<Dropdown>("dropdownPlayerA").value(), 5);

    clipboard_.content = lineUpToText(test::sampleLineUp());
    click("LineUpPasteButton");
    EXPECT_FALSE(host_.settle());
    EXPECT_THAT(message(), HasSubstr("only be loaded before Start"));
}

TEST_F(LineUpPanelTest, CopyAndPasteGoThroughTheClipboard) {
    enterSample();
    click("LineUpCopyButton");
    EXPECT_EQ(clipboard_.content, lineUpToText(test::sampleLineUp()));
    EXPECT_EQ(message(), "Copied to the clipboard: " + clipboard_.content);

    // Fields are separated by bars and characters count from 1: "KT1|" takes up 1 to 4, so field
    // 2, "Tiana/12x", begins at character 5, the position the message gives.
    clipboard_.content = "KT1|Tiana/12x|/|/";
    click("LineUpPasteButton");
    EXPECT_FALSE(host_.settle());
    EXPECT_EQ(message(),
              "Not pasted, nothing changed: field 2 (player slot A) at character 5: the rune "
              "speed \"12x\" is not a whole number.");
    // A paste that fails to parse must not apply the part it could read.
    EXPECT_EQ(lineUpOf(kt()), test::sampleLineUp());

    LineUp other;
    other.slot(SlotId::EPC) = {test::monster("Chiwu"), "101", true};
    // The trailing newline imitates text copied as a whole line; it must not make the paste fail.
    clipboard_.content = lineUpToText(other) + "\n";
    click("LineUpPasteButton");
    ASSERT_TRUE(host_.settle());
    EXPECT_EQ(lineUpOf(kt()), other);
}

TEST_F(LineUpPanelTest, TheStoresMessagesAreShown) {
    // The notice is queued while the panel is open and is shown when the panel opens again.
    store_.notices.push_back("The line-ups file x is not valid JSON. It was moved to y.");
    click("LineUpCloseButton");
    click("LineUpsButton");
    EXPECT_EQ(message(), "The line-ups file x is not valid JSON. It was moved to y.");

    store_.refusal = "This version saves nothing to it.";
    typeName("mine");
    click("LineUpSaveButton");
    EXPECT_EQ(message(), "This version saves nothing to it.");
}

TEST(LineUpPanelWithoutClipboard, OffersNoCopyOrPaste) {
    test::MemoryLineUpStore store;
    SessionHost host({}, &store, nullptr);
    // Both buttons exist in the tree even without a clipboard; they are just not shown.
    EXPECT_FALSE(host.session().tree().find("LineUpCopyButton")->shown());
    EXPECT_FALSE(host.session().tree().find("LineUpPasteButton")->shown());
}

}  // namespace
}  // namespace kt
