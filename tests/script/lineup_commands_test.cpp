#include "script/lineup_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/lineup_text.h"
#include "screen/lineup_entry.h"
#include "support/memory_lineups.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LineUpCommandsTest : public ::testing::Test {
  protected:
    KeltoTicks& kt() { return host_.session().calculator(); }

    // Declared before the host, which is handed its address, so the store is also destroyed after
    // it.
    test::MemoryLineUpStore store_;
    SessionHost host_{{}, &store_, nullptr};
};

TEST_F(LineUpCommandsTest, SaveOverwritesWithoutAskingAndLoadEntersIt) {
    enterLineUp(kt(), test::sampleLineUp());
    ASSERT_TRUE(saveLineUp(host_, "team").ok);
    LineUp other;
    other.mode = BattleMode::Arena;
    enterLineUp(kt(), other);  // over the sample: only the mode differs from what is on screen
    ASSERT_TRUE(saveLineUp(host_, "team").ok);
    // The second save under the same name replaced the first, without a question in between.
    EXPECT_EQ(store_.load("team").lineUp->mode, BattleMode::Arena);

    // Goes into the store directly, so the load is tested apart from the save command.
    store_.save("sample", test::sampleLineUp());
    ASSERT_TRUE(loadLineUp(host_, "sample").ok);
    EXPECT_EQ(lineUpOf(kt()), test::sampleLineUp());
    EXPECT_EQ(copyLineUp(host_), lineUpToText(test::sampleLineUp()));
}

TEST_F(LineUpCommandsTest, RefusalsSayWhyAndChangeNothing) {
    EXPECT_EQ(loadLineUp(host_, "missing").message, "No line-up is named \"missing\".");
    EXPECT_THAT(pasteLineUp(host_, "KT1|Nobody/1").message,
                HasSubstr("not pasted: field 2 (player slot A) at character 5: no monster"));
    store_.refusal = "saving is refused";
    EXPECT_EQ(saveLineUp(host_, "x").message, "saving is refused");

    kt().controls().startButton->click();
    EXPECT_EQ(pasteLineUp(host_, lineUpToText(LineUp{})).message,
              "a line-up can only be loaded before Start; press Restart first");
    EXPECT_FALSE(loadLineUp(host_, "").ok);
    EXPECT_TRUE(kt().battle.running);
}

TEST_F(LineUpCommandsTest, PastedLineUpsLoadOnAFreshScreen) {
    // This speed is not in the pasted line-up, so the comparison below fails if anything typed
    // earlier survives the paste.
    kt().controls().slot(SlotId::PD).runeSpeedInput->setText("50");
    LineUp pasted;
    pasted.slot(SlotId::PA) = {test::monster("Triton"), "88", false};
    ASSERT_TRUE(pasteLineUp(host_, lineUpToText(pasted)).ok);
    EXPECT_EQ(lineUpOf(kt()), pasted);
    EXPECT_THAT(host_.session().log().takeLines(),
                Contains("Loading pasted line-up on a fresh screen."));
}

// A rune speed field showing a text it does not count copies the value it still counts for;
// a field that never counted one copies empty, as an empty field does.
TEST_F(LineUpCommandsTest, ACopyGivesTheRuneSpeedAFieldStillCountsFor) {
    TextInput& counting = *kt().controls().slot(SlotId::PA).runeSpeedInput;
    counting.setText("120");
    counting.setText("120x");
    kt().controls().slot(SlotId::PB).runeSpeedInput->setText("abc");
    const LineUpTextResult pasted = lineUpFromText(copyLineUp(host_));
    ASSERT_TRUE(pasted.lineUp) << pasted.error;
    EXPECT_EQ(pasted.lineUp->slot(SlotId::PA).runeSpeed, "120");
    EXPECT_EQ(pasted.lineUp->slot(SlotId::PB).runeSpeed, "");
    EXPECT_EQ(lineUpOf(kt()).slot(SlotId::PA).runeSpeed, "120x") << "a save keeps the text";
}

TEST_F(LineUpCommandsTest, ALoadedValueNoControlOffersIsWarnedAboutByName) {
    LineUp odd;
    // 40 is above the limit of 15, so the load succeeds with one warning and the tower stays at
    // 15, the value an empty line-up has too.
    odd.side(Side::Enemy).towerPercent = 40;
    store_.save("odd", odd);
    ASSERT_TRUE(loadLineUp(host_, "odd").ok);
    EXPECT_THAT(host_.session().log().takeWarnings(),
                ElementsAre("line-up \"odd\": sides.enemy.tower: 40 % is outside 0 to 15; the "
                            "tower keeps 15 %"));
    EXPECT_EQ(lineUpOf(kt()), LineUp{});
}

TEST(LineUpCommandsWithoutStore, SaveAndLoadAreRefused) {
    // A null store refuses saving and loading, but pasting needs only the text and still works.
    SessionHost host({}, nullptr, nullptr);
    EXPECT_EQ(saveLineUp(host, "x").message, "this build keeps no saved line-ups");
    EXPECT_EQ(loadLineUp(host, "x").message, "this build keeps no saved line-ups");
    EXPECT_TRUE(pasteLineUp(host, lineUpToText(LineUp{})).ok);
}

}  // namespace
}  // namespace kt
