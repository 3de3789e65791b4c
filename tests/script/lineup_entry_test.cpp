#include "screen/lineup_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "screen/calculator_session.h"
#include "script/dump.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct StartedSession {
    StartedSession() { session.start(); }
    KeltoTicks& kt() { return session.calculator(); }
    ScreenControls& c() { return session.screen().controls; }
    // The model and the controls, as the script driver dumps them.
    nlohmann::json state() {
        nlohmann::json dump = nlohmann::json::parse(dumpState(kt(), session.tree(), {}, 0, {}, {}));
        return {{"model", dump["model"]}, {"controls", dump["controls"]}};
    }
    CalculatorSession session;
};

TEST(LineUpEntry, TheScreenIsAsIfTypedByHand) {
    LineUp lineUp = test::sampleLineUp();
    lineUp.slot(SlotId::PB).monster = test::monster("Verdehile");  // not already shown

    StartedSession entered;
    EXPECT_THAT(enterLineUp(entered.kt(), lineUp), IsEmpty());

    StartedSession typed;
    ScreenControls& c = typed.c();
    for (SlotId id : kAllSlots) {
        const SlotSetUp& slot = lineUp.slot(id);
        c.slot(id).dropdown->setValue(slot.monster);
        c.slot(id).runeSpeedInput->setText(slot.runeSpeed);
        c.slot(id).swiftSetCheck->setOn(slot.swiftSet);
    }
    c.side(Side::Player).leaderDropdown->setValue(4);  // 24 %
    c.side(Side::Player).leaderToggle->setOn(true);
    c.side(Side::Player).towerDropdown->setValue(0);
    c.side(Side::Player).buffDurationInput->setText("3");
    c.side(Side::Player).debuffDurationInput->setText("-1");
    c.side(Side::Player).surgeValueInput->setText("25.5");
    c.side(Side::Player).purgeValueInput->setText("15");
    c.side(Side::Enemy).leaderDropdown->setValue(7);  // 33 %
    c.side(Side::Enemy).leaderToggle->setOn(true);
    c.side(Side::Enemy).towerDropdown->setValue(9);
    c.side(Side::Enemy).buffDurationInput->setText("0");
    c.side(Side::Enemy).debuffDurationInput->setText("4");
    c.side(Side::Enemy).surgeValueInput->setText("-10");
    c.side(Side::Enemy).purgeValueInput->setText("0.015");
    c.hideRTAAndActivateArenaButton->click();

    EXPECT_EQ(entered.state(), typed.state());
    EXPECT_EQ(lineUpOf(entered.kt()), lineUp);
}

TEST(LineUpEntry, EveryFieldReadsBackFromTheScreen) {
    for (const test::FieldEdit& edit : test::everyFieldEdit()) {
        LineUp lineUp;
        edit.apply(lineUp);
        StartedSession screen;
        enterLineUp(screen.kt(), lineUp);
        EXPECT_EQ(lineUpOf(screen.kt()), lineUp) << edit.field;
    }
}

TEST(LineUpEntry, AFreshScreenReadsAsTheStartLineUp) {
    StartedSession screen;
    EXPECT_EQ(lineUpOf(screen.kt()), LineUp{});
}

// Entering the options a fresh screen's selectors already show (the first monster, tower
// 15 %) counts them as picking them again would: each of the four player monsters and the
// player's tower writes the player side's predictions. The screen stays as it started.
TEST(LineUpEntry, OptionsTheSelectorsAlreadyShowStillCount) {
    StartedSession entered;
    const std::size_t blockLength = entered.session.log().takeLines().size();
    ASSERT_GT(blockLength, 0u);
    enterLineUp(entered.kt(), LineUp{});
    EXPECT_EQ(entered.session.log().takeLines().size(), 5 * blockLength);
    EXPECT_EQ(entered.kt().slot(SlotId::PA).baseSpeed,
              static_cast<float>(kRosterEntries[0].baseSpeed));
    EXPECT_EQ(entered.c().slot(SlotId::PA).baseSpeedText->text(),
              std::to_string(kRosterEntries[0].baseSpeed));
    EXPECT_EQ(entered.kt().side(Side::Enemy).towerPercent, 15);
    EXPECT_EQ(entered.state(), StartedSession().state());
}

TEST(LineUpEntry, ValuesNoControlOffersFallBackWithAWarning) {
    LineUp lineUp;
    lineUp.slot(SlotId::PA).monster = 9999;
    lineUp.slot(SlotId::PB).runeSpeed = "abc";
    lineUp.side(Side::Player).towerPercent = 40;
    StartedSession screen;
    const auto warnings = enterLineUp(screen.kt(), lineUp);
    EXPECT_THAT(warnings, ElementsAre(::testing::StartsWith("slots.PA.monster: 9999"),
                                      ::testing::StartsWith("slots.PB.runeSpeed: \"abc\""),
                                      ::testing::StartsWith("sides.player.tower: 40 %")));
    EXPECT_EQ(screen.kt().slot(SlotId::PA).baseSpeed,
              static_cast<float>(kRosterEntries[0].baseSpeed));
    EXPECT_EQ(screen.c().slot(SlotId::PB).runeSpeedInput->text(), "abc");
    EXPECT_EQ(screen.kt().slot(SlotId::PB).runeSpeed, 0.0f);
    EXPECT_EQ(screen.kt().side(Side::Player).towerPercent, 15);
}

}  // namespace
}  // namespace kt
