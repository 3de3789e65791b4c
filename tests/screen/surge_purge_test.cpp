#include <gtest/gtest.h>

#include <ostream>

#include "screen/turn_handlers.h"
#include "simulation/bars.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

constexpr RosterIndex kTablo = 461;

class SurgePurgeTest : public RunFixture {
  protected:
    SurgePurgeTest() {
        for (SlotId id : kAllSlots) {
            unit(id, kPlain, 100);
        }
    }
    void surge(SlotId id) { controls(id).surgeToggle->setOn(true); }
    void purge(SlotId id) { controls(id).purgeToggle->setOn(true); }
};

TEST_F(SurgePurgeTest, TheNextTickAppliesSurgesThenPurgesAndSwitchesTheTogglesOff) {
    run({{PA, 100}, {PB, 30}, {EPA, 80}, {EPB, 10}, {EPC, 50}});
    kt().side(Side::Player).purgeValue = 15;
    surge(PB);
    purge(EPA);
    purge(EPB);
    surge(EPC);
    purge(EPC);
    kt().side(Side::Enemy).surgeValue = 30;  // read when applied, not when switched on
    kt().side(Side::Player).purgeValue = 100;
    addTick(kt().context());
    EXPECT_EQ(slot(PB).speedbar, 130 + tick(100));
    EXPECT_EQ(slot(EPA).speedbar, tick(100));
    EXPECT_EQ(slot(EPB).speedbar, tick(100));
    EXPECT_EQ(slot(EPC).speedbar, tick(100));  // 50 + 30 - 100, not below 0
    for (SlotId id : kAllSlots) {
        EXPECT_FALSE(slot(id).surge);
        EXPECT_FALSE(slot(id).purge);
        EXPECT_FALSE(controls(id).surgeToggle->on());
        EXPECT_FALSE(controls(id).purgeToggle->on());
    }
}

TEST_F(SurgePurgeTest, TheActingUnitSurgedInItsOwnTurnStartsFromTheSurge) {
    run({{EPD, 100}});
    kt().side(Side::Enemy).surgeValue = 25;
    surge(EPD);
    addTick(kt().context());
    EXPECT_EQ(slot(EPD).speedbar, 25 + tick(100));
}

TEST_F(SurgePurgeTest, SwitchingOffBeforeTheTickCancels) {
    run({{PA, 100}, {EPA, 40}});
    surge(EPA);
    controls(EPA).surgeToggle->setOn(false);
    purge(EPA);
    controls(EPA).purgeToggle->setOn(false);
    addTick(kt().context());
    EXPECT_EQ(slot(EPA).speedbar, 40 + tick(100));
}

TEST_F(SurgePurgeTest, NegativeValuesTurnTheEffectsAround) {
    run({{PA, 100}, {PB, 20}, {EPA, 20}});
    kt().side(Side::Player).surgeValue = -50;
    kt().side(Side::Player).purgeValue = -50;
    surge(PB);
    purge(EPA);
    addTick(kt().context());
    EXPECT_EQ(slot(PB).speedbar, -30 + tick(100));  // no floor for a surge
    EXPECT_EQ(slot(EPA).speedbar, 70 + tick(100));
}

TEST_F(SurgePurgeTest, SurgesAreRefusedWhileNoUnitIsReady) {
    run({{PA, 99.9f}});
    surge(PA);
    surge(EPA);
    EXPECT_FALSE(controls(PA).surgeToggle->on());
    EXPECT_FALSE(slot(PA).surge);
    EXPECT_FALSE(slot(EPA).surge);
}

struct PurgeCase {
    const char* what;
    SlotId acting;
    RosterIndex actingMonster;
    SlotId target;
    bool accepted;
};

void PrintTo(const PurgeCase& c, std::ostream* os) {
    *os << c.what;
}

class PurgeAcceptanceTest : public SurgePurgeTest,
                            public ::testing::WithParamInterface<PurgeCase> {};

TEST_P(PurgeAcceptanceTest, APurgeNeedsATurnOfTheOtherSideOrATablo) {
    const auto& c = GetParam();
    unit(c.acting, c.actingMonster, 100);
    run({{c.acting, 110}});
    purge(c.target);
    EXPECT_EQ(slot(c.target).purge, c.accepted);
    EXPECT_EQ(controls(c.target).purgeToggle->on(), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurgeAcceptanceTest,
    ::testing::Values(PurgeCase{"player purges an enemy", PB, kPlain, EPA, true},
                      PurgeCase{"enemy purges an enemy", EPC, kPlain, EPA, false},
                      PurgeCase{"player purges a player", PB, kPlain, PA, false},
                      PurgeCase{"enemy purges a player", EPC, kPlain, PD, true},
                      PurgeCase{"player Tablo purges its own side", PC, kTablo, PA, true},
                      PurgeCase{"enemy Tablo purges its own side", EPB, kTablo, EPA, true},
                      PurgeCase{"enemy Tablo purges a player", EPB, kTablo, PA, true}));

TEST_F(SurgePurgeTest, TiedSidesMayBothPurge) {
    run({{PC, 104}, {EPB, 104}});
    purge(PA);
    purge(EPA);
    EXPECT_TRUE(slot(PA).purge);
    EXPECT_TRUE(slot(EPA).purge);
}

TEST_F(SurgePurgeTest, APurgeAfterATabloTurnIsAcceptedUntilWhoseTurnIsDecidedAgain) {
    // The Tablo rule reads the acting monster left by the last tick, even once no bar is ready.
    unit(EPA, kTablo, 100);
    run({{EPA, 100}});
    slot(EPA).speedbar = 50;
    purge(PA);
    EXPECT_TRUE(slot(PA).purge);
    addTick(kt().context());
    EXPECT_EQ(slot(PA).speedbar, tick(100));
    purge(PB);
    EXPECT_FALSE(slot(PB).purge);
}

struct ValueCase {
    const char* text;
    float value;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ValueInputTest : public RunFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueInputTest, ReadsADecimalWithAPointOrKeepsTheOldValue) {
    for (Side s : kBothSides) {
        kt().side(s).surgeValue = 7;
        kt().side(s).purgeValue = 7;
        for (TextInput* input : {controls(s).surgeValueInput, controls(s).purgeValueInput}) {
            input->setText("x");  // a change to fire on
            input->setText(GetParam().text);
        }
        EXPECT_EQ(kt().side(s).surgeValue, GetParam().value);
        EXPECT_EQ(kt().side(s).purgeValue, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueInputTest,
                         ::testing::Values(ValueCase{"34.5", 34.5f}, ValueCase{"10000", 10000},
                                           ValueCase{" -12.25 ", -12.25f}, ValueCase{"1e3", 1000},
                                           ValueCase{"", 7}, ValueCase{"34,5", 7},
                                           ValueCase{"abc", 7}, ValueCase{"nan", 7},
                                           ValueCase{"inf", 7}, ValueCase{"1e39", 7},
                                           ValueCase{"3e38", 3e38f}));

TEST_F(SurgePurgeTest, HugeValuesDoNotBreakTheRun) {
    run({{PA, 100}, {PB, 10}, {EPA, 10}});
    controls(Side::Player).surgeValueInput->setText("3e38");
    surge(PB);
    addTick(kt().context());
    surge(PB);  // PB is ready with a bar far past 100
    addTick(kt().context());
    addTurn(kt().context());
    EXPECT_EQ(kt().battle.totalTurnCount,
              kt().side(Side::Player).turnCount + kt().side(Side::Enemy).turnCount);
    controls(Side::Enemy).surgeValueInput->setText("-3e38");
    kt().battle.topBar = highestBar(kt().battle.slots);
    ASSERT_TRUE(kt().battle.topBar >= 100);
    surge(EPA);
    addTurn(kt().context());
    addTurn(kt().context());
    EXPECT_EQ(kt().battle.totalTurnCount,
              kt().side(Side::Player).turnCount + kt().side(Side::Enemy).turnCount);
}

}  // namespace
}  // namespace kt::testing
