#include <gtest/gtest.h>

#include <ostream>

#include "screen/turn_handlers.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

enum class Effect { Buff, Debuff };

struct ToggleCase {
    const char* what;
    Effect effect;
    SlotId target;
    SlotId acting;    // at 120, the highest bar
    SlotId tiedWith;  // also at 120 when it is not `acting`
    bool accepted;
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.what;
}

class BuffToggleTest : public RunFixture, public ::testing::WithParamInterface<ToggleCase> {
  protected:
    Toggle& toggle() {
        const auto& c = GetParam();
        return c.effect == Effect::Buff ? *controls(c.target).buffToggle
                                        : *controls(c.target).debuffToggle;
    }
    int& count() {
        const auto& c = GetParam();
        return c.effect == Effect::Buff ? slot(c.target).speedBuffCount
                                        : slot(c.target).speedDebuffCount;
    }
};

TEST_P(BuffToggleTest, AcceptsOnlyDuringATurnOfTheRightSide) {
    const auto& c = GetParam();
    kt().side(sideOf(c.target)).speedBuffDuration = 4;
    kt().side(sideOf(c.target)).speedDebuffDuration = 3;
    run({{c.acting, 120}, {c.tiedWith, 120}});
    count() = 5;  // left from an earlier turn
    toggle().setOn(true);
    if (c.accepted) {
        EXPECT_TRUE(toggle().on());
        EXPECT_EQ(count(), c.effect == Effect::Buff ? 4 : 3);
    } else {
        EXPECT_FALSE(toggle().on());
        EXPECT_EQ(count(), 0);  // the switch back off clears it
    }
    EXPECT_EQ(kt().side(sideOf(c.target)).activateOnFirstSpeedBuff,
              c.accepted && c.effect == Effect::Buff);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuffToggleTest,
    ::testing::Values(ToggleCase{"buff an ally", Effect::Buff, PC, PA, PA, true},
                      ToggleCase{"buff itself", Effect::Buff, EPB, EPB, EPB, true},
                      ToggleCase{"buff while the enemy acts", Effect::Buff, PA, EPD, EPD, false},
                      ToggleCase{"debuff an enemy", Effect::Debuff, EPA, PD, PD, true},
                      ToggleCase{"debuff an ally", Effect::Debuff, PA, PB, PB, false},
                      ToggleCase{"enemy debuffs a player", Effect::Debuff, PB, EPC, EPC, true},
                      // The test looks at bars only: with a tie both sides may act.
                      ToggleCase{"tied: enemy buffs", Effect::Buff, EPA, PA, EPC, true},
                      ToggleCase{"tied: enemy debuffs", Effect::Debuff, PA, PB, EPD, true}));

TEST_P(BuffToggleTest, IsRefusedWhileNoUnitIsReady) {
    const auto& c = GetParam();
    run({{c.acting, 99.99f}});
    toggle().setOn(true);
    EXPECT_FALSE(toggle().on());
    EXPECT_EQ(count(), 0);
}

class BuffsTest : public RunFixture {
  protected:
    BuffsTest() {
        for (SlotId id : kAllSlots) {
            unit(id, kPlain, 100);
        }
    }
};

TEST_F(BuffsTest, UserSwitchOffEndsTheEffectButTheTickKeepsIt) {
    run({{PA, 100}});
    controls(PB).buffToggle->setOn(true);
    controls(EPA).debuffToggle->setOn(true);
    controls(PB).buffToggle->setOn(false);
    EXPECT_EQ(slot(PB).speedBuffCount, 0);
    controls(PB).buffToggle->setOn(true);
    addTick(kt().context());
    EXPECT_FALSE(controls(PB).buffToggle->on());
    EXPECT_FALSE(controls(EPA).debuffToggle->on());
    EXPECT_EQ(slot(PB).speedBuffCount, 2);
    EXPECT_EQ(slot(EPA).speedDebuffCount, 2);
    EXPECT_EQ(slot(PB).combatSpeed, 130);
    EXPECT_EQ(slot(EPA).combatSpeed, 70);
    EXPECT_EQ(slot(PB).speedbar, tick(130));  // the effect acts from this tick on
    EXPECT_TRUE(controls(PB).buffMark->shown());
    EXPECT_EQ(controls(PB).buffText->text(), "2");
    EXPECT_TRUE(controls(EPA).debuffMark->shown());
    EXPECT_EQ(controls(EPA).debuffText->text(), "2");
}

TEST_F(BuffsTest, AnAllysBuffLastsThroughTwoOfItsOwnTurns) {
    run({{PA, 100}});
    controls(PB).buffToggle->setOn(true);
    addTick(kt().context());  // PA's turn: PB keeps 2
    EXPECT_EQ(slot(PB).speedBuffCount, 2);
    slot(PB).speedbar = 100;
    addTick(kt().context());  // PB's first turn
    EXPECT_EQ(slot(PB).speedBuffCount, 1);
    EXPECT_EQ(slot(PB).combatSpeed, 130);
    slot(PB).speedbar = 100;
    addTick(kt().context());  // PB's second turn: normal from this tick on
    EXPECT_EQ(slot(PB).speedBuffCount, 0);
    EXPECT_EQ(slot(PB).combatSpeed, 100);
    EXPECT_EQ(slot(PB).speedbar, tick(100));
    EXPECT_FALSE(controls(PB).buffMark->shown());
    EXPECT_EQ(controls(PB).buffText->text(), "0");
}

TEST_F(BuffsTest, ABuffGivenDuringAUnitsTurnKeepsThatUnitsCount) {
    slot(PC).speedBuffCount = 1;  // PC's own buff from before
    run({{PC, 100}});
    controls(PC).buffToggle->setOn(true);
    controls(PD).buffToggle->setOn(true);
    addTick(kt().context());
    EXPECT_EQ(slot(PC).speedBuffCount, 2);
    EXPECT_FALSE(kt().side(Side::Player).activateOnFirstSpeedBuff);
    slot(PC).speedbar = 100;
    addTick(kt().context());  // its next own turn counts it down
    EXPECT_EQ(slot(PC).speedBuffCount, 1);
}

TEST_F(BuffsTest, TheEndOfATurnLeavesTheOtherSidesBuffFlag) {
    slot(EPA).speedBuffCount = 2;  // from an earlier turn
    run({{PA, 110}, {EPA, 110}});  // tied: PA acts first, the enemy may buff as well
    controls(EPB).buffToggle->setOn(true);
    ASSERT_TRUE(kt().side(Side::Enemy).activateOnFirstSpeedBuff);
    addTick(kt().context());  // PA's turn
    EXPECT_TRUE(kt().side(Side::Enemy).activateOnFirstSpeedBuff);
    ASSERT_TRUE(slot(EPA).turn);
    addTick(kt().context());  // EPA's turn: its side buffed during the turn before
    EXPECT_EQ(slot(EPA).speedBuffCount, 2);
    EXPECT_FALSE(kt().side(Side::Enemy).activateOnFirstSpeedBuff);
}

TEST_F(BuffsTest, ADebuffIsCountedDownAtTheEndOfTheTurnItWasGivenIn) {
    slot(PA).speedDebuffCount = 2;  // the acting unit already slowed
    run({{PA, 100}});
    addTick(kt().context());
    EXPECT_EQ(slot(PA).speedDebuffCount, 1);
}

TEST_F(BuffsTest, NegativeOrZeroDurationsHaveNoEffect) {
    run({{EPA, 100}});
    controls(Side::Enemy).buffDurationInput->setText("0");
    controls(Side::Player).debuffDurationInput->setText("-2");
    controls(EPB).buffToggle->setOn(true);
    controls(PA).debuffToggle->setOn(true);
    slot(PA).speedBuffCount = 3;
    addTick(kt().context());
    EXPECT_EQ(slot(EPB).speedBuffCount, 0);
    EXPECT_EQ(slot(EPB).combatSpeed, 100);
    EXPECT_EQ(slot(PA).speedDebuffCount, -2);
    EXPECT_EQ(slot(PA).combatSpeed, 100);  // the negative debuff also stops the buff
    EXPECT_FALSE(controls(PA).buffMark->shown());
    EXPECT_FALSE(controls(PA).debuffMark->shown());
    EXPECT_EQ(controls(PA).debuffText->text(), "-2");
    slot(PA).speedbar = 100;
    addTick(kt().context());
    EXPECT_EQ(slot(PA).speedDebuffCount, -2);  // never counts down
}

struct DurationCase {
    const char* text;
    int duration;
};

void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class DurationInputTest : public RunFixture, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(DurationInputTest, ReadsAWholeNumberOrKeepsTheOldDuration) {
    for (Side s : kBothSides) {
        kt().side(s).speedBuffDuration = 7;
        kt().side(s).speedDebuffDuration = 7;
        controls(s).buffDurationInput->setText("x");  // a change to fire on
        controls(s).buffDurationInput->setText(GetParam().text);
        controls(s).debuffDurationInput->setText("x");
        controls(s).debuffDurationInput->setText(GetParam().text);
        EXPECT_EQ(kt().side(s).speedBuffDuration, GetParam().duration);
        EXPECT_EQ(kt().side(s).speedDebuffDuration, GetParam().duration);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationInputTest,
                         ::testing::Values(DurationCase{"3", 3}, DurationCase{" 12 ", 12},
                                           DurationCase{"-4", -4}, DurationCase{"", 7},
                                           DurationCase{"2.5", 7}, DurationCase{"2,0", 7},
                                           DurationCase{"two", 7},
                                           DurationCase{"2147483647", 2147483647},
                                           DurationCase{"99999999999", 7}));

TEST_F(BuffsTest, ANewDurationLeavesCountsAlreadySet) {
    run({{PA, 100}});
    controls(PB).buffToggle->setOn(true);
    controls(Side::Player).buffDurationInput->setText("5");
    EXPECT_EQ(slot(PB).speedBuffCount, 2);
    controls(PC).buffToggle->setOn(true);
    EXPECT_EQ(slot(PC).speedBuffCount, 5);
}

TEST_F(BuffsTest, TheSetUpPhaseShowsNoMarksAndZeroCounts) {
    for (SlotId id : kAllSlots) {
        EXPECT_FALSE(controls(id).buffMark->shown());
        EXPECT_FALSE(controls(id).debuffMark->shown());
        EXPECT_EQ(controls(id).buffText->text(), "0");
        EXPECT_EQ(controls(id).debuffText->text(), "0");
    }
}

}  // namespace
}  // namespace kt::testing
