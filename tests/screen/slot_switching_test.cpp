#include <gtest/gtest.h>

#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

using Flags = std::array<bool, kSlotsPerSide>;
constexpr Flags kAll{true, true, true, true};
constexpr Flags kNone{false, false, false, false};

class SlotSwitchingTest : public ScreenTest {
  protected:
    // This and the two readers below take their flags from the controls and not from the model, so
    // they check what the user would see.
    Flags selectorsShown(Side side) {
        Flags f{};
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            f[i] = row(slotOf(side, i)).switchSelector->shown();
        }
        return f;
    }
    Flags selectorsOn(Side side) {
        Flags f{};
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            f[i] = row(slotOf(side, i)).switchSelector->on();
        }
        return f;
    }
    Flags targetsShown(Side side) {
        Flags f{};
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            f[i] = row(slotOf(side, i)).switchTarget->shown();
        }
        return f;
    }
    void runeSpeeds(Side side, std::array<const char*, kSlotsPerSide> runes) {
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            row(slotOf(side, i)).runeSpeedInput->setText(runes[i]);
        }
    }
};

// Untouched units all have a combat speed of 0, so all four count as tied and each shows its
// selector.
TEST_F(SlotSwitchingTest, FreshScreenShowsEverySelectorOffAndNoTarget) {
    for (Side side : kBothSides) {
        EXPECT_EQ(selectorsShown(side), kAll);
        EXPECT_EQ(selectorsOn(side), kNone);
        EXPECT_EQ(targetsShown(side), kNone);
    }
}

struct SelectionCase {
    std::array<const char*, kSlotsPerSide> runes;  // the roster's first monster: rune speed + 114
    std::size_t select;
    Flags tiedShown;
    Flags targetsAfter;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.runes[0] << ' ' << c.runes[1] << ' ' << c.runes[2] << ' ' << c.runes[3] << " select "
        << letterOf(slotOf(Side::Player, c.select));
}

// Each case runs on both sides of the same screen, so the second side is tested after the first
// has already been through a selection.
class SelectionTest : public SlotSwitchingTest,
                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TurningASelectorOnMarksTheTiedUnitsOfItsSpeed) {
    const SelectionCase& c = GetParam();
    for (Side side : kBothSides) {
        runeSpeeds(side, c.runes);
        EXPECT_EQ(selectorsShown(side), c.tiedShown);
        row(slotOf(side, c.select)).switchSelector->setOn(true);
        Flags onlySelected{};
        onlySelected[c.select] = true;
        EXPECT_EQ(selectorsShown(side), onlySelected);
        EXPECT_EQ(selectorsOn(side), onlySelected);
        EXPECT_EQ(targetsShown(side), c.targetsAfter);
        EXPECT_EQ(kt().screen.switching(side).pickedPosition, static_cast<int>(c.select) + 1);
        EXPECT_EQ(kt().screen.switching(side).pickedCombatSpeed, 264);
        // The selected unit's selector off again: back to idle.
        row(slotOf(side, c.select)).switchSelector->setOn(false);
        EXPECT_EQ(selectorsShown(side), c.tiedShown);
        EXPECT_EQ(selectorsOn(side), kNone);
        EXPECT_EQ(targetsShown(side), kNone);
    }
}

// In the first case A and B tie, and so do C and D, so all selectors show, but selecting A makes
// only B a target. In the second, D at 149 is tied with nobody and selecting B offers A and C. The
// selected unit is never its own target.
INSTANTIATE_TEST_SUITE_P(Ties, SelectionTest,
                         ::testing::Values(SelectionCase{{"150", "150", "140", "140"},
                                                         0,
                                                         kAll,
                                                         {false, true, false, false}},
                                           SelectionCase{{"150", "150", "150", "149"},
                                                         1,
                                                         {true, true, true, false},
                                                         {true, false, true, false}}));

TEST_F(SlotSwitchingTest, SelectionOnOneSideLeavesTheOtherSideAlone) {
    runeSpeeds(Side::Player, {"150", "150", "140", "140"});
    row(SlotId::PA).switchSelector->setOn(true);
    // The enemy units are still tied at 0, so their selectors would change only if the player's
    // selection reached them.
    EXPECT_EQ(selectorsShown(Side::Enemy), kAll);
    EXPECT_EQ(targetsShown(Side::Enemy), kNone);
}

TEST_F(SlotSwitchingTest, AnyInputChangeDropsAPendingSelectionOnBothSides) {
    runeSpeeds(Side::Player, {"150", "150", "140", "140"});
    row(SlotId::PA).switchSelector->setOn(true);
    row(SlotId::EPB).switchSelector->setOn(true);
    ASSERT_EQ(targetsShown(Side::Enemy), (Flags{true, false, true, true}));
    // A player edit recalculates both sides, so the enemy selection ends too.
    row(SlotId::PC).runeSpeedInput->setText("141");
    // C is now at 141 + 114 = 255 and D at 254, so that tie is gone and only A and B keep their
    // selectors.
    EXPECT_EQ(selectorsShown(Side::Player), (Flags{true, true, false, false}));
    EXPECT_EQ(selectorsOn(Side::Player), kNone);
    EXPECT_EQ(targetsShown(Side::Player), kNone);
    EXPECT_EQ(selectorsShown(Side::Enemy), kAll);
    EXPECT_EQ(selectorsOn(Side::Enemy), kNone);
    EXPECT_EQ(targetsShown(Side::Enemy), kNone);
}

TEST_F(SlotSwitchingTest, ASelectorHiddenWhileOnIsNotTakenForTheUsersChoice) {
    runeSpeeds(Side::Player, {"150", "150", "140", "140"});
    row(SlotId::PA).switchSelector->setOn(true);
    // A stops being tied while selected: its selector is hidden but stays on.
    row(SlotId::PA).runeSpeedInput->setText("160");
    ASSERT_TRUE(row(SlotId::PA).switchSelector->on());
    row(SlotId::PC).switchSelector->setOn(true);
    EXPECT_EQ(kt().screen.switching(Side::Player).pickedPosition, 3);
    EXPECT_EQ(selectorsShown(Side::Player), (Flags{false, false, true, false}));
    EXPECT_EQ(targetsShown(Side::Player), (Flags{false, false, false, true}));
}

// Abigail (103) at 40 with a swift set and Cahule (93) at 52 without: both 159.
constexpr int kAbigail = 1;
constexpr int kCahule = 64;

TEST_F(SlotSwitchingTest, ExchangeSwapsMonsterRuneSpeedAndSwiftSet) {
    setUnit(SlotId::PA, kAbigail, "40", true);
    setUnit(SlotId::PC, kCahule, "52", false);
    ASSERT_EQ(kt().slot(SlotId::PA).combatSpeed, 159);
    ASSERT_EQ(kt().slot(SlotId::PC).combatSpeed, 159);
    row(SlotId::PA).switchSelector->setOn(true);
    // B and D are tied with each other at 0, not with the selected speed.
    ASSERT_EQ(targetsShown(Side::Player), (Flags{false, false, true, false}));

    row(SlotId::PC).switchTarget->click();

    EXPECT_EQ(row(SlotId::PA).dropdown->value(), kCahule);
    EXPECT_EQ(row(SlotId::PA).runeSpeedInput->text(), "52");
    EXPECT_FALSE(row(SlotId::PA).swiftSetCheck->on());
    EXPECT_EQ(row(SlotId::PA).baseSpeedText->text(), "93");
    EXPECT_EQ(row(SlotId::PC).dropdown->value(), kAbigail);
    EXPECT_EQ(row(SlotId::PC).runeSpeedInput->text(), "40");
    EXPECT_TRUE(row(SlotId::PC).swiftSetCheck->on());
    EXPECT_EQ(row(SlotId::PC).baseSpeedText->text(), "103");
    EXPECT_EQ(kt().slot(SlotId::PA).combatSpeed, 159);
    EXPECT_EQ(kt().slot(SlotId::PC).combatSpeed, 159);
    EXPECT_EQ(selectorsShown(Side::Player), kAll);
    EXPECT_EQ(selectorsOn(Side::Player), kNone);
    EXPECT_EQ(targetsShown(Side::Player), kNone);
    EXPECT_EQ(kt().screen.switching(Side::Player).pickedPosition, 1);
}

TEST_F(SlotSwitchingTest, ExchangeOfTheSameMonsterRunsOnlyTheHandlersOfValuesThatDiffer) {
    setUnit(SlotId::EPA, kAbigail, "40", true);
    setUnit(SlotId::EPC, kAbigail, "40", false);
    ASSERT_EQ(kt().slot(SlotId::EPA).combatSpeed, kt().slot(SlotId::EPC).combatSpeed);
    int monster = 0;
    int rune = 0;
    int swift = 0;
    for (SlotId id : {SlotId::EPA, SlotId::EPC}) {
        countCalls(row(id).dropdown->onValueChanged, monster);
        countCalls(row(id).runeSpeedInput->onTextChanged, rune);
        countCalls(row(id).swiftSetCheck->onChanged, swift);
    }
    row(SlotId::EPC).switchSelector->setOn(true);
    row(SlotId::EPA).switchTarget->click();
    EXPECT_EQ(monster, 0);
    EXPECT_EQ(rune, 0);
    EXPECT_EQ(swift, 2);
    EXPECT_FALSE(row(SlotId::EPA).swiftSetCheck->on());
    EXPECT_TRUE(row(SlotId::EPC).swiftSetCheck->on());
    EXPECT_EQ(kt().screen.switching(Side::Enemy).pickedPosition, 3);
}

TEST_F(SlotSwitchingTest, RuneSpeedIsWrittenInItsShortestPlainForm) {
    // The stored rune speed is written, not the typed text: "+40" comes back as "40", and a
    // large speed comes back as a whole number without an exponent.
    setUnit(SlotId::PA, 0, "+40", false);
    setUnit(SlotId::PB, 0, "40", false);
    row(SlotId::PB).switchSelector->setOn(true);
    row(SlotId::PA).switchTarget->click();
    EXPECT_EQ(row(SlotId::PA).runeSpeedInput->text(), "40");
    EXPECT_EQ(row(SlotId::PB).runeSpeedInput->text(), "40");

    // Floats of this size lie 128 apart, so 2147483521 is stored as 2147483520. The two units
    // therefore tie although their typed texts differ, and D's text afterwards shows the stored
    // number.
    setUnit(SlotId::PC, 0, "2147483520", false);
    setUnit(SlotId::PD, 0, "2147483521", false);
    ASSERT_EQ(kt().slot(SlotId::PC).combatSpeed, kt().slot(SlotId::PD).combatSpeed);
    row(SlotId::PC).switchSelector->setOn(true);
    row(SlotId::PD).switchTarget->click();
    EXPECT_EQ(kt().slot(SlotId::PC).runeSpeed, 2147483520.0f);
    EXPECT_EQ(kt().slot(SlotId::PD).runeSpeed, 2147483520.0f);
    EXPECT_EQ(row(SlotId::PD).runeSpeedInput->text(), "2147483520");
}

TEST_F(SlotSwitchingTest, RunPhaseHidesSwitchingAndRecalculationsLeaveItHidden) {
    controls().startButton->click();
    // B, C and D are still tied at 0, so a recalculation that showed selectors by ties alone would
    // bring them back here.
    row(SlotId::PA).runeSpeedInput->setText("10");  // recalculates without the reset
    for (Side side : kBothSides) {
        EXPECT_EQ(selectorsShown(side), kNone);
        EXPECT_EQ(targetsShown(side), kNone);
    }
}

}  // namespace
}  // namespace kt::test
