#include "simulation/set_up_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "simulation/battle_effects.h"

namespace kt {
namespace {

// A battle as a fresh screen holds it: every slot counts the roster's first monster.
Battle startBattle() {
    Battle battle;
    for (SlotId id : kAllSlots) {
        enterMonster(battle, id, 0);
    }
    updateCombatSpeeds(battle);
    return battle;
}

struct EntryCase {
    const char* name;
    std::function<void(LineUp&)> edit;
    // The sides counted again, in order: 'P' for the player, 'E' for the enemy.
    std::string counted;
    std::function<void(const Battle&)> check;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// Every monster and both towers always count: the start set-up alone counts these.
constexpr const char* kAlways = "PPPPEEEEPE";

class SetUpEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SetUpEntryTest, CountsEachValueAsAUserEnteringItWould) {
    const EntryCase& c = GetParam();
    LineUp setUp;
    c.edit(setUp);
    Battle battle = startBattle();
    std::string counted;
    enterSetUp(battle, setUp, [&](Side side) {
        // The speeds are worked out before each count.
        Battle recounted = battle;
        updateCombatSpeeds(recounted);
        EXPECT_EQ(recounted, battle);
        counted += side == Side::Player ? 'P' : 'E';
    });
    EXPECT_EQ(counted, c.counted);
    c.check(battle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpEntryTest,
    ::testing::Values(
        EntryCase{"the start set-up", [](LineUp&) {}, kAlways,
                  [](const Battle& b) {
                      EXPECT_EQ(b, startBattle());
                      EXPECT_EQ(b.side(Side::Player).leaderPercent, 0);
                  }},
        EntryCase{"a monster and its rune speed and swift set",
                  [](LineUp& l) {
                      l.slot(SlotId::PB) = {64, "120", true};
                  },
                  "PPPPPPEEEEPE",
                  [](const Battle& b) {
                      const UnitSlot& unit = b.slot(SlotId::PB);
                      EXPECT_EQ(unit.monster, 64);
                      EXPECT_EQ(unit.baseSpeed, 93);
                      EXPECT_EQ(unit.runeSpeed, 120);
                      EXPECT_TRUE(unit.swiftSet);
                  }},
        // The field keeps the text; the rune speed that counts stays the start one.
        EntryCase{"a rune text that is not a whole number",
                  [](LineUp& l) { l.slot(SlotId::EPA).runeSpeed = "fast"; }, kAlways,
                  [](const Battle& b) { EXPECT_EQ(b.slot(SlotId::EPA).runeSpeed, 0); }},
        EntryCase{"a rune text with blanks around its number",
                  [](LineUp& l) { l.slot(SlotId::EPA).runeSpeed = " 7 "; }, "PPPPEEEEEPE",
                  [](const Battle& b) { EXPECT_EQ(b.slot(SlotId::EPA).runeSpeed, 7); }},
        EntryCase{"a leader skill: its percentage, then the switch",
                  [](LineUp& l) {
                      l.side(Side::Player).leaderSkill = true;
                      l.side(Side::Player).leaderPercent = 24;
                  },
                  "PPPPEEEEPPPE",
                  [](const Battle& b) {
                      EXPECT_TRUE(b.side(Side::Player).useLeaderSkill);
                      EXPECT_EQ(b.side(Side::Player).leaderPercent, 24);
                  }},
        EntryCase{"a leader skill at the percentage the selector starts at",
                  [](LineUp& l) { l.side(Side::Enemy).leaderSkill = true; }, "PPPPEEEEPEE",
                  [](const Battle& b) { EXPECT_EQ(b.side(Side::Enemy).leaderPercent, 10); }},
        EntryCase{"a leader percentage with the skill off",
                  [](LineUp& l) { l.side(Side::Enemy).leaderPercent = 33; }, "PPPPEEEEPEE",
                  [](const Battle& b) {
                      EXPECT_FALSE(b.side(Side::Enemy).useLeaderSkill);
                      EXPECT_EQ(b.side(Side::Enemy).leaderPercent, 33);
                  }},
        EntryCase{"durations, surge and purge values count nothing",
                  [](LineUp& l) {
                      SideSetUp& side = l.side(Side::Enemy);
                      side.towerPercent = 0;
                      side.buffDuration = 3;
                      side.debuffDuration = -1;
                      side.surgeValue = 25.5f;
                      side.purgeValue = 0.015f;
                  },
                  kAlways,
                  [](const Battle& b) {
                      const SideSettings& side = b.side(Side::Enemy);
                      EXPECT_EQ(side.towerPercent, 0);
                      EXPECT_EQ(side.speedBuffDuration, 3);
                      EXPECT_EQ(side.speedDebuffDuration, -1);
                      EXPECT_EQ(side.surgeValue, 25.5f);
                      EXPECT_EQ(side.purgeValue, 0.015f);
                  }},
        EntryCase{"the arena mode counts both sides last",
                  [](LineUp& l) { l.mode = BattleMode::Arena; }, "PPPPEEEEPEPE",
                  [](const Battle& b) { EXPECT_FALSE(b.RTA); }},
        // As the scan panel's fields take them: a move before unit 1 has no percentage.
        EntryCase{"what was seen of the enemy's bars",
                  [](LineUp& l) {
                      l.enemySightings[0] = BarSighting::bar(42);
                      l.enemySightings[2] = BarSighting{true, 50};
                  },
                  kAlways,
                  [](const Battle& b) {
                      EXPECT_EQ(b.enemySightings[0], BarSighting::bar(42));
                      EXPECT_FALSE(b.enemySightings[1]);
                      EXPECT_EQ(b.enemySightings[2], BarSighting::moved());
                  }}));

TEST(EnterRuneSpeedText, AnEmptyTextCountsAsZeroAndAnUnreadableOneChangesNothing) {
    Battle battle = startBattle();
    EXPECT_TRUE(enterRuneSpeedText(battle, SlotId::PC, "-12"));
    EXPECT_EQ(battle.slot(SlotId::PC).runeSpeed, -12);
    EXPECT_FALSE(enterRuneSpeedText(battle, SlotId::PC, "12.5"));
    EXPECT_EQ(battle.slot(SlotId::PC).runeSpeed, -12);
    EXPECT_TRUE(enterRuneSpeedText(battle, SlotId::PC, ""));
    EXPECT_EQ(battle.slot(SlotId::PC).runeSpeed, 0);
}

}  // namespace
}  // namespace kt
