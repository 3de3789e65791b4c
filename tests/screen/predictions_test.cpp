#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/roster.h"
#include "screen/calculator_session.h"

namespace kt {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

constexpr RosterIndex kAbellio = 0;       // base speed 99
constexpr RosterIndex kHomunculus = 194;  // base speed 101
constexpr RosterIndex kHwahee = 203;      // base speed 101
constexpr RosterIndex kJuno = 240;        // base speed 100
constexpr RosterIndex kTiana = 482;       // base speed 96

// One started screen, driven through its controls as a user would.
class PredictionsOnScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        s.start();
        s.log().takeLines();
    }

    SlotControls& row(SlotId id) { return s.screen().controls.slot(id); }
    void pick(SlotId id, RosterIndex monster) { row(id).dropdown->setValue(monster); }
    void rune(SlotId id, const char* text) { row(id).runeSpeedInput->setText(text); }
    void swift(SlotId id, bool on) { row(id).swiftSetCheck->setOn(on); }

    std::array<std::string, 3> labels() {
        std::array<std::string, 3> out;
        for (std::size_t k = 0; k < 3; ++k) {
            out[k] = s.screen().controls.runeRequirementLabels[k]->text();
        }
        return out;
    }

    // Tiana at 250 ahead of three units without skills: each of them needs 184.
    void tianaAhead() {
        pick(SlotId::PA, kTiana);
        rune(SlotId::PA, "139");
        pick(SlotId::PB, kHomunculus);
        rune(SlotId::PB, "60");
        pick(SlotId::PC, kHwahee);
        rune(SlotId::PC, "40");
        pick(SlotId::PD, kJuno);
        rune(SlotId::PD, "20");
    }

    KeltoTicks& calc() { return s.calculator(); }

    CalculatorSession s;
};

TEST_F(PredictionsOnScreen, LabelsShowTheRuneSpeedsOfRankedUnitsTwoToFour) {
    tianaAhead();
    ASSERT_EQ(calc().slot(SlotId::PA).combatSpeed, 250);
    EXPECT_EQ(calc().analysis.leadReductionTicks, 0);
    EXPECT_EQ(calc().analysis.minRequiredCombatSpeed, (std::array<float, 3>{184, 184, 184}));
    // 101 with 15 % tower: 67 for both; Juno's 100 has a whole swift bonus: 69.
    EXPECT_EQ(labels(), (std::array<std::string, 3>{"67", "67", "69"}));
}

TEST_F(PredictionsOnScreen, TypingTheShownRuneSpeedGivesTheRequiredCombatSpeed) {
    tianaAhead();
    swift(SlotId::PB, true);
    swift(SlotId::PD, true);
    const auto shown = labels();
    rune(SlotId::PB, shown[0].c_str());
    EXPECT_EQ(calc().slot(SlotId::PB).combatSpeed, 184);
    // Slot B is now ranked second ahead of C; the required speeds stay 184.
    rune(SlotId::PC, labels()[1].c_str());
    EXPECT_EQ(calc().slot(SlotId::PC).combatSpeed, 184);
    rune(SlotId::PD, labels()[2].c_str());
    EXPECT_EQ(calc().slot(SlotId::PD).combatSpeed, 184);
}

TEST_F(PredictionsOnScreen, EveryPlayerEditRecomputes) {
    tianaAhead();
    SideControls& side = s.screen().controls.side(Side::Player);
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"monster", [&] { pick(SlotId::PD, kAbellio); }},
        {"rune speed", [&] { rune(SlotId::PA, "189"); }},
        {"swift set", [&] { swift(SlotId::PC, true); }},
        {"tower", [&] { side.towerDropdown->setValue(5); }},
        {"leader on", [&] { side.leaderToggle->setOn(true); }},
        {"leader value", [&] { side.leaderDropdown->setValue(4); }},
    };
    for (const auto& [name, edit] : edits) {
        s.log().takeLines();
        const auto shown = labels();
        const auto required = calc().analysis.minRequiredCombatSpeed;
        edit();
        EXPECT_THAT(s.log().takeLines(), Contains("VariableB   0")) << name;
        // A bonus for the whole side can leave the rune speeds as they were, not the speeds.
        EXPECT_TRUE(labels() != shown || calc().analysis.minRequiredCombatSpeed != required)
            << name;
    }
}

TEST_F(PredictionsOnScreen, EnemyEditsLeaveThePredictionsAlone) {
    tianaAhead();
    s.log().takeLines();
    const auto shown = labels();
    const auto required = calc().analysis.minRequiredCombatSpeed;
    const auto runes = calc().analysis.runeSpeedRequired;

    pick(SlotId::EPA, kTiana);
    rune(SlotId::EPA, "300");
    swift(SlotId::EPB, true);
    s.screen().controls.side(Side::Enemy).towerDropdown->setValue(3);
    s.screen().controls.side(Side::Enemy).leaderToggle->setOn(true);

    EXPECT_EQ(labels(), shown);
    EXPECT_EQ(calc().analysis.minRequiredCombatSpeed, required);
    EXPECT_EQ(calc().analysis.runeSpeedRequired, runes);
    EXPECT_THAT(s.log().takeLines(), IsEmpty());
}

TEST_F(PredictionsOnScreen, SpaceKeyRecomputesWithUnitOneAtZero) {
    // Rune speeds that cancel the roster's first monster (99 + 14.85): every combat speed is 0,
    // so every division by unit 1's speed is void.
    for (SlotId id : slotsOf(Side::Player)) {
        s.screen().controls.slot(id).runeSpeedInput->setText("-114");
    }
    s.keyboard().releaseSpace();
    s.frame();
    EXPECT_TRUE(std::isnan(calc().analysis.minRequiredCombatSpeed[0]));
    EXPECT_TRUE(std::isnan(calc().analysis.runeSpeedRequired[2]));
    EXPECT_EQ(labels(), (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_THAT(s.log().takeLines(), Contains("VariableB   0"));
}

TEST_F(PredictionsOnScreen, LogFollowsTheOrderOfTheComputation) {
    tianaAhead();
    s.log().takeLines();
    s.keyboard().releaseSpace();
    s.frame();
    const std::vector<std::string> expected = {
        "VariableB   0",
        " MaxPossibleEnemeyATB p2B   112.501",
        "NumberOfSticksDifferenceCorrection    0",
        "NumberOfTicksModefier   3",
        "NumberOfTicks   30",
        "MaxPossibleEnemeyATB    112.5",
        "tottalATBMag   30",
        // Units 2 and 3 (base 101) round up; unit 4 (Juno, base 100) does not.
        "requiredRuneSpeed No Swift   67",
        "requiredRuneSpeed No Swift   67",
        "requiredRuneSpeed No Swift and No round Up  69",
        "resultingCombatSpeed      184",
        "Value Changed by   0",
        "requiredRuneSpeed Adjusted      69",
    };
    EXPECT_EQ(s.log().takeLines(), expected);
}

TEST_F(PredictionsOnScreen, ArenaModeCountsSeventhsOfATick) {
    tianaAhead();
    calc().battle.RTA = false;
    rune(SlotId::PA, "140");  // the next edit picks up the tick size
    EXPECT_EQ(calc().battle.TickSize, 0.07f);
    // Tiana at 251 in arena: 3 + ceil(100 / 17.57) = 9 ticks, so
    // (0.001 + 9 x 0.07 x 251 - 30) / (9 x 0.07) = 203.4.
    EXPECT_EQ(calc().analysis.minRequiredCombatSpeed[0], 204);
}

// The swift set read for a ranked unit is the one of the slot holding it.
TEST_F(PredictionsOnScreen, SwiftSetComesFromTheRankedUnitsOwnSlot) {
    tianaAhead();
    rune(SlotId::PC, "70");  // slot C now ranks ahead of slot B
    ASSERT_EQ(calc().screen.ranking(Side::Player)[1].slot, SlotId::PC);
    ASSERT_EQ(calc().screen.ranking(Side::Player)[2].slot, SlotId::PB);
    swift(SlotId::PB, true);
    // Unit 2 is slot C's unit without swift set; unit 3 is slot B's with one.
    EXPECT_EQ(labels()[0], "67");
    EXPECT_EQ(labels()[1], "68");

    swift(SlotId::PC, true);
    EXPECT_EQ(labels()[0], "68");
    EXPECT_EQ(labels()[1], "68");
    swift(SlotId::PB, false);
    EXPECT_EQ(labels()[0], "68");
    EXPECT_EQ(labels()[1], "67");
}

}  // namespace
}  // namespace kt
