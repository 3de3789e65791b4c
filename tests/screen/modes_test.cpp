#include <gtest/gtest.h>

#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

constexpr int kAbigail = 1;
constexpr int kCahule = 64;
constexpr int kWoonhak = 516;

class AutoBuildTest : public ScreenTest {
  protected:
    SlotControls& enemy(std::size_t letter) { return row(slotOf(Side::Enemy, letter)); }
    std::array<std::string, kSlotsPerSide> enemyRunes() {
        std::array<std::string, kSlotsPerSide> texts;
        for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
            texts[i] = enemy(i).runeSpeedInput->text();
        }
        return texts;
    }
    // Counts the enemy rows' handler runs from now on.
    int& countEnemyHandlers() {
        for (SlotId id : slotsOf(Side::Enemy)) {
            countCalls(row(id).dropdown->onValueChanged, enemyHandlerRuns_);
            countCalls(row(id).runeSpeedInput->onTextChanged, enemyHandlerRuns_);
            countCalls(row(id).swiftSetCheck->onChanged, enemyHandlerRuns_);
        }
        return enemyHandlerRuns_;
    }

  private:
    int enemyHandlerRuns_ = 0;
};

TEST_F(AutoBuildTest, CopiesMonstersSwiftSetsAndRuneSpeedsOnePointSlower) {
    setUnit(SlotId::PA, kAbigail, "100", true);
    setUnit(SlotId::PB, kCahule, "0", false);
    setUnit(SlotId::PC, kWoonhak, "", true);
    controls().side(Side::Player).leaderToggle->setOn(true);
    controls().enemyAutoBuildButton->click();
    EXPECT_EQ(enemy(0).dropdown->value(), kAbigail);
    EXPECT_EQ(enemy(1).dropdown->value(), kCahule);
    EXPECT_EQ(enemy(2).dropdown->value(), kWoonhak);
    EXPECT_TRUE(enemy(0).swiftSetCheck->on());
    EXPECT_FALSE(enemy(1).swiftSetCheck->on());
    EXPECT_TRUE(enemy(2).swiftSetCheck->on());
    // An empty field gives the value last stored for its letter: 0 on the first copy.
    EXPECT_EQ(enemyRunes(), (std::array<std::string, 4>{"99", "-1", "0", "0"}));
    EXPECT_EQ(kt().slot(SlotId::EPA).runeSpeed, 99);
    EXPECT_EQ(enemy(0).baseSpeedText->text(), "103");
    EXPECT_EQ(enemy(1).baseSpeedText->text(), "93");
    // Leader and tower stay the enemy's own.
    EXPECT_FALSE(controls().side(Side::Enemy).leaderToggle->on());
    EXPECT_FALSE(kt().side(Side::Enemy).useLeaderSkill);
}

TEST_F(AutoBuildTest, EqualCopyKeepsRuneSpeedsAndAnEmptyFieldKeepsTheLastCopy) {
    setUnit(SlotId::PA, kAbigail, "100", false);
    controls().enemyAutoBuildAlikeButton->click();
    EXPECT_EQ(enemy(0).runeSpeedInput->text(), "100");
    row(SlotId::PA).runeSpeedInput->setText("");
    controls().enemyAutoBuildButton->click();
    EXPECT_EQ(enemy(0).runeSpeedInput->text(), "100");
}

TEST_F(AutoBuildTest, TheSameBuildTwiceChangesNothingTheSecondTime) {
    setUnit(SlotId::PA, kAbigail, "100", true);
    setUnit(SlotId::PD, kCahule, "7", false);
    int& runs = countEnemyHandlers();
    for (Button* button : {controls().enemyAutoBuildButton, controls().enemyAutoBuildAlikeButton}) {
        button->click();
        runs = 0;
        const auto runes = enemyRunes();
        button->click();
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(enemyRunes(), runes);
    }
}

TEST_F(AutoBuildTest, EnemyBaseSpeedsAreWrittenWhereTheSelectorAlreadyShowedTheMonster) {
    // Both selectors show roster entry 0, whose base speed counts from the start.
    ASSERT_EQ(kt().slot(SlotId::EPA).baseSpeed, 99);
    controls().enemyAutoBuildButton->click();
    EXPECT_EQ(kt().slot(SlotId::EPA).baseSpeed, 99);
    EXPECT_EQ(enemy(0).baseSpeedText->text(), "99");
}

TEST_F(AutoBuildTest, BaseSpeedsWrittenWithoutAnyChangedInputRunNoCalculation) {
    // The enemy texts already read what the copy writes, and the swift sets already match.
    for (std::size_t i = 0; i < kSlotsPerSide; ++i) {
        enemy(i).runeSpeedInput->setText("0");
    }
    int& runs = countEnemyHandlers();
    controls().enemyAutoBuildAlikeButton->click();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(kt().slot(SlotId::EPA).baseSpeed, 99);
    EXPECT_EQ(enemy(0).baseSpeedText->text(), "99");
    // 99 plus the 15 % tower, as before the copy.
    EXPECT_EQ(kt().slot(SlotId::EPB).combatSpeed, 114);
    EXPECT_EQ(enemy(1).combatSpeedText->text(), "114");
}

TEST_F(AutoBuildTest, ATextThatIsNotAWholeNumberStopsTheRuneSpeedsAtThatSlot) {
    controls().enemyAutoBuildAlikeButton->click();  // every enemy field now reads "0"
    setUnit(SlotId::PA, kAbigail, "50", false);
    setUnit(SlotId::PB, kCahule, "", true);
    setUnit(SlotId::PC, kWoonhak, "fast", true);
    setUnit(SlotId::PD, kAbigail, "60", false);
    controls().enemyAutoBuildAlikeButton->click();
    EXPECT_EQ(enemy(2).dropdown->value(), kWoonhak);
    EXPECT_TRUE(enemy(2).swiftSetCheck->on());
    EXPECT_EQ(kt().screen.copiedRuneSpeed(SlotId::PA), 50);
    EXPECT_EQ(kt().screen.copiedRuneSpeed(SlotId::PD), 0);
    EXPECT_EQ(enemyRunes(), (std::array<std::string, 4>{"0", "0", "0", "0"}));

    // The same with a copy that would fall below the 32-bit range.
    setUnit(SlotId::PC, kWoonhak, "-2147483648", true);
    controls().enemyAutoBuildButton->click();
    EXPECT_EQ(kt().screen.copiedRuneSpeed(SlotId::PA), 49);
    EXPECT_EQ(enemyRunes(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
}

class SettingsViewTest : public ScreenTest {};

TEST_F(SettingsViewTest, AdvancedSettingsOpenDuringARunAndCloseWithoutClearingToggles) {
    row(SlotId::PA).runeSpeedInput->setText("200");
    controls().startButton->click();
    // Run to the first turn, so that the acting unit's side can take a buff.
    for (int frame = 0; frame < 100 && kt().slot(SlotId::PA).speedbar < 100; ++frame) {
        session().frame();
    }
    ASSERT_TRUE(controls().hideAdvancedButton->shown());
    controls().hideAdvancedButton->click();
    for (Element* e : kt().controls().groups.advancedSettingControls) {
        EXPECT_TRUE(e->shown()) << e->name();
    }
    // The effect toggles just shown are collected too: four per unit.
    EXPECT_EQ(kt().controls().groups.advancedToggles.size(), 4 * kSlotCount);
    EXPECT_TRUE(controls().hideSimpleButton->shown());
    EXPECT_FALSE(controls().hideAdvancedButton->shown());

    Toggle& buff = *row(SlotId::PB).buffToggle;
    buff.setOn(true);
    ASSERT_TRUE(buff.on());
    const int count = kt().slot(SlotId::PB).speedBuffCount;
    controls().hideSimpleButton->click();
    for (Element* e : kt().controls().groups.advancedSettingControls) {
        EXPECT_FALSE(e->shown()) << e->name();
    }
    EXPECT_FALSE(controls().hideSimpleButton->shown());
    EXPECT_TRUE(controls().hideAdvancedButton->shown());
    EXPECT_TRUE(buff.on());
    EXPECT_EQ(kt().slot(SlotId::PB).speedBuffCount, count);
    // Collected when the panel opened, the toggles are switched off by every restart from now on.
    controls().restartButton->click();
    EXPECT_FALSE(buff.on());
}

TEST_F(SettingsViewTest, ModeButtonsSwapAndTheTickSizeFollowsAtOnce) {
    ScreenControls& c = controls();
    c.hideRTAAndActivateArenaButton->click();
    EXPECT_FALSE(kt().battle.RTA);
    EXPECT_FALSE(c.hideRTAAndActivateArenaButton->shown());
    EXPECT_TRUE(c.hideArenaAndActivateRTAButton->shown());
    EXPECT_TRUE(c.arenaImage->shown());
    EXPECT_FALSE(c.rtaImage->shown());
    EXPECT_EQ(kt().battle.TickSize, 0.07f);

    c.hideArenaAndActivateRTAButton->click();
    EXPECT_TRUE(kt().battle.RTA);
    EXPECT_TRUE(c.hideRTAAndActivateArenaButton->shown());
    EXPECT_FALSE(c.hideArenaAndActivateRTAButton->shown());
    EXPECT_TRUE(c.rtaImage->shown());
    EXPECT_FALSE(c.arenaImage->shown());
    EXPECT_EQ(kt().battle.TickSize, 0.015f);
}

// A switch recalculates, refreshes both sides' speed labels and re-ranks both sides, and during
// a run the mark still names the mode in force.
TEST_F(SettingsViewTest, AModeSwitchBringsTheScreenUpToDateAndARunShowsTheMode) {
    ScreenControls& c = controls();
    kt().slot(SlotId::PB).runeSpeed = 50;
    kt().slot(SlotId::EPC).runeSpeed = 60;
    c.hideRTAAndActivateArenaButton->click();
    EXPECT_EQ(row(SlotId::PB).combatSpeedText->text(), "164");
    EXPECT_EQ(row(SlotId::EPC).combatSpeedText->text(), "174");
    EXPECT_EQ(kt().screen.ranking(Side::Player).front().slot, SlotId::PB);
    EXPECT_EQ(kt().screen.ranking(Side::Enemy).front().slot, SlotId::EPC);

    c.startButton->click();
    EXPECT_FALSE(c.hideRTAAndActivateArenaButton->visible());
    EXPECT_FALSE(c.hideArenaAndActivateRTAButton->visible());
    EXPECT_TRUE(c.arenaImage->visible());
    EXPECT_FALSE(c.rtaImage->visible());
}

}  // namespace
}  // namespace kt::test
