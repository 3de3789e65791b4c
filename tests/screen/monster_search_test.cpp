#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Roster positions, which are also the values of the monster dropdown.
constexpr int kAbigail = 1;
constexpr int kWoonhak = 516;

class MonsterSearchTest : public ScreenTest {
  protected:
    TextInput& box(SlotId id) { return *row(id).searchBox; }
    Dropdown& results(SlotId id) { return *row(id).searchResults; }
    const std::vector<std::string>& matches(SlotId id) { return kt().screen.matches(id); }
    std::vector<std::string> optionTexts(SlotId id) {
        std::vector<std::string> texts;
        for (const auto& o : results(id).options()) {
            texts.push_back(o.text);
        }
        return texts;
    }
    // Types `text` into the slot's open search box one key at a time.
    void typeKeys(SlotId id, const std::string& text) {
        for (char key : text) {
            box(id).setText(box(id).text() + key);
        }
    }
    void open(SlotId id) { row(id).searchButton->click(); }
};

TEST_F(MonsterSearchTest, SearchButtonOpensAnEmptyEditingBoxAndClosesItAgain) {
    open(SlotId::PB);
    EXPECT_TRUE(box(SlotId::PB).shown());
    EXPECT_TRUE(box(SlotId::PB).editing());
    EXPECT_EQ(box(SlotId::PB).text(), "");
    EXPECT_TRUE(controls().searchInputBackGround->shown());

    typeKeys(SlotId::PB, "Ab");
    open(SlotId::PB);
    EXPECT_FALSE(box(SlotId::PB).shown());
    EXPECT_EQ(box(SlotId::PB).text(), "");
    EXPECT_FALSE(results(SlotId::PB).shown());
    EXPECT_FALSE(controls().searchInputBackGround->shown());
}

TEST_F(MonsterSearchTest, OneMatchSetsTheMonsterAndHidesTheList) {
    open(SlotId::PB);
    typeKeys(SlotId::PB, "Abi");
    EXPECT_EQ(row(SlotId::PB).dropdown->value(), kAbigail);
    EXPECT_EQ(row(SlotId::PB).baseSpeedText->text(), "103");
    EXPECT_THAT(matches(SlotId::PB), ElementsAre("Abigail"));
    EXPECT_FALSE(results(SlotId::PB).shown());
    // The box stays for corrections; the keyboard never left it.
    EXPECT_TRUE(box(SlotId::PB).shown());
    EXPECT_TRUE(box(SlotId::PB).editing());
    EXPECT_FALSE(box(SlotId::PB).skipDeactivation);
}

TEST_F(MonsterSearchTest, ManyMatchesAreListedAndTheFirstIsTaken) {
    open(SlotId::PA);
    typeKeys(SlotId::PA, "a");
    EXPECT_TRUE(results(SlotId::PA).shown());
    EXPECT_TRUE(results(SlotId::PA).listOpen());
    EXPECT_EQ(optionTexts(SlotId::PA), matches(SlotId::PA));
    // Abellio stands first in the roster but has no lower-case "a", so Abigail is the first match.
    EXPECT_EQ(matches(SlotId::PA).front(), "Abigail");
    EXPECT_EQ(row(SlotId::PA).dropdown->value(), kAbigail);
}

TEST_F(MonsterSearchTest, PickingTheThirdOfFiveTakesItsRosterPosition) {
    open(SlotId::EPA);
    typeKeys(SlotId::EPA, "oo");
    ASSERT_EQ(optionTexts(SlotId::EPA).size(), 5u);
    // Position 2 in the result list, not in the roster: the matches are Sisroo, Woochi, Woonhak,
    // Woonsa and Woosa, so the pick has to be translated to 516.
    results(SlotId::EPA).setValue(2);
    EXPECT_EQ(row(SlotId::EPA).dropdown->value(), kWoonhak);
}

TEST_F(MonsterSearchTest, NoMatchOrNoTextLeavesTheMonsterAndHidesTheList) {
    open(SlotId::PC);
    typeKeys(SlotId::PC, "Abi");
    // The box now reads "Abix", which matches nothing, and the monster found by "Abi" stays.
    typeKeys(SlotId::PC, "x");
    EXPECT_THAT(matches(SlotId::PC), IsEmpty());
    EXPECT_THAT(optionTexts(SlotId::PC), IsEmpty());
    EXPECT_EQ(row(SlotId::PC).dropdown->value(), kAbigail);
    EXPECT_FALSE(results(SlotId::PC).shown());

    // Deleting the whole text keeps the old options but drops the matches and the monster stays.
    box(SlotId::PC).setText("Abig");
    box(SlotId::PC).setText("Ab");
    // A monster set by hand between the searches shows that clearing the text does not go back to
    // the first match of "Ab".
    row(SlotId::PC).dropdown->setValue(kWoonhak);
    box(SlotId::PC).setText("");
    EXPECT_THAT(matches(SlotId::PC), IsEmpty());
    EXPECT_THAT(optionTexts(SlotId::PC), ElementsAre("Abellio", "Abigail"));
    EXPECT_EQ(row(SlotId::PC).dropdown->value(), kWoonhak);
    EXPECT_FALSE(results(SlotId::PC).shown());
    EXPECT_TRUE(box(SlotId::PC).shown());
}

TEST_F(MonsterSearchTest, WithTheClosingSettingOneOrNoMatchClosesTheBox) {
    kt().screen.closeSearchOnOneMatch = true;
    for (const char* text : {"Abi", "zzz"}) {
        open(SlotId::PD);
        typeKeys(SlotId::PD, text);
        EXPECT_FALSE(box(SlotId::PD).shown()) << text;
        box(SlotId::PD).setText("");
    }
    open(SlotId::PD);
    typeKeys(SlotId::PD, "Chi");
    EXPECT_TRUE(box(SlotId::PD).shown());
}

TEST_F(MonsterSearchTest, ASearchInOneSlotTouchesNoOtherSlot) {
    open(SlotId::PA);
    typeKeys(SlotId::PA, "Chi");
    // matches returns a reference, and auto copies the list here. Without the copy the later check
    // would compare the list with itself.
    const auto paMatches = matches(SlotId::PA);
    const auto paOptions = optionTexts(SlotId::PA);
    const int paMonster = row(SlotId::PA).dropdown->value();

    open(SlotId::EPC);
    typeKeys(SlotId::EPC, "oo");
    results(SlotId::EPC).setValue(3);

    EXPECT_EQ(matches(SlotId::PA), paMatches);
    EXPECT_EQ(optionTexts(SlotId::PA), paOptions);
    EXPECT_EQ(row(SlotId::PA).dropdown->value(), paMonster);
    for (SlotId id : kAllSlots) {
        if (id == SlotId::PA || id == SlotId::EPC) {
            continue;
        }
        EXPECT_THAT(matches(id), IsEmpty());
        EXPECT_THAT(optionTexts(id), IsEmpty());
        EXPECT_EQ(row(id).dropdown->value(), 0);
    }
}

TEST_F(MonsterSearchTest, ClickCatchersDoNotPileUp) {
    open(SlotId::PA);
    typeKeys(SlotId::PA, "a");
    box(SlotId::PA).setText("");
    typeKeys(SlotId::PA, "e");
    open(SlotId::EPB);
    typeKeys(SlotId::EPB, "o");
    typeKeys(SlotId::EPB, "o");
    // Lists have opened several times in two slots, yet one catcher is left: each new one must
    // replace the last.
    EXPECT_EQ(session().tree().findByTag("Blocker").size(), 1u);
}

TEST_F(MonsterSearchTest, LosingTheSelectionLogsTheDeselection) {
    open(SlotId::PA);
    // Discards the lines logged so far, so that the deselection is the one line left to compare.
    session().log().takeLines();
    box(SlotId::PA).requestEndEditing();
    EXPECT_THAT(session().log().takeLines(), ElementsAre("DESLSECTED"));
}

TEST_F(MonsterSearchTest, AnIdleBoxClosesAfterADelayUnlessEditingResumes) {
    Element* hint = session().tree().find("SearchHintText");
    ASSERT_NE(hint, nullptr);
    hint->show();
    open(SlotId::PB);
    typeKeys(SlotId::PB, "Chi");
    session().frame();
    // No close is due while the box is edited: only the pause that lets the rows follow.
    EXPECT_EQ(session().clock().pending(), 1u);

    box(SlotId::PB).requestEndEditing();
    session().frame();
    session().clock().advance(0.15);
    box(SlotId::PB).startEditing();
    session().clock().advance(0.1);
    EXPECT_TRUE(box(SlotId::PB).shown());

    box(SlotId::PB).requestEndEditing();
    session().frame();
    session().frame();
    session().clock().advance(0.15);
    EXPECT_TRUE(box(SlotId::PB).shown());
    session().clock().advance(0.1);
    EXPECT_FALSE(box(SlotId::PB).shown());
    EXPECT_FALSE(hint->shown());
    // The list and the backdrop go with the last open box, and Find opens it afresh.
    EXPECT_FALSE(row(SlotId::PB).searchResults->shown());
    EXPECT_FALSE(controls().searchInputBackGround->shown());
    row(SlotId::PB).searchButton->click();
    EXPECT_TRUE(box(SlotId::PB).visible());
    EXPECT_TRUE(controls().searchInputBackGround->shown());
}

TEST_F(MonsterSearchTest, TheBackdropStaysWhileAnotherBoxIsOpen) {
    open(SlotId::PA);
    open(SlotId::EPD);
    // PA alone stops editing. Its close may not take away the backdrop that EPD still needs.
    box(SlotId::PA).requestEndEditing();
    session().frame();
    session().clock().advance(0.25);
    EXPECT_FALSE(box(SlotId::PA).shown());
    EXPECT_TRUE(box(SlotId::EPD).shown());
    EXPECT_TRUE(controls().searchInputBackGround->shown());
}

TEST_F(MonsterSearchTest, FramesThatTakeNoTimeKeepOneCloseCallPerBox) {
    open(SlotId::PA);
    open(SlotId::EPD);
    box(SlotId::PA).requestEndEditing();
    box(SlotId::EPD).requestEndEditing();
    // The clock stands still over these frames, so no close comes due. If each frame scheduled its
    // own call, two boxes would leave 20,000 pending instead of 2.
    for (int i = 0; i < 10'000; ++i) {
        session().frame();
    }
    EXPECT_EQ(session().clock().pending(), 2u);
    session().clock().advance(0.2);
    EXPECT_FALSE(box(SlotId::PA).shown());
    EXPECT_FALSE(box(SlotId::EPD).shown());
}

}  // namespace
// Start closes every open search with its list, and a search box's text reaches no slot during
// the run, however it gets there.
TEST_F(MonsterSearchTest, StartClosesEverySearchAndARunTakesNoSearchText) {
    open(SlotId::PD);
    typeKeys(SlotId::PD, "Ti");
    open(SlotId::EPA);
    ASSERT_TRUE(results(SlotId::PD).visible());
    const int monster = row(SlotId::PD).dropdown->value();
    const std::vector<std::string> matches = kt().screen.matches(SlotId::PD);
    controls().startButton->click();
    for (SlotId id : {SlotId::PD, SlotId::EPA}) {
        EXPECT_FALSE(box(id).visible()) << shortTag(id);
        EXPECT_FALSE(results(id).visible()) << shortTag(id);
        EXPECT_FALSE(results(id).listOpen()) << shortTag(id);
    }
    EXPECT_FALSE(controls().searchInputBackGround->visible());
    EXPECT_TRUE(session().tree().findByTag("Blocker").empty());

    box(SlotId::PD).setText("Abel");
    EXPECT_EQ(row(SlotId::PD).dropdown->value(), monster);
    EXPECT_EQ(kt().screen.matches(SlotId::PD), matches) << "the set-up's matches stay";
}

}  // namespace kt::test
