#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include "simulation/battle_effects.h"
#include "simulation/battle_turns.h"

namespace kt {
namespace {

using enum SlotId;
using enum EffectToggle;

// Player A ready at 100 (or nobody ready), every other bar at 50.
Battle battleWithReady(bool playerReady) {
    Battle b;
    for (UnitSlot& s : b.slots) {
        s.baseSpeed = 100;
        s.speedbar = 50;
    }
    b.slot(PA).speedbar = playerReady ? 100 : 99;
    b.running = true;
    updateCombatSpeeds(b);
    whoseTurn(b);
    return b;
}

struct SwitchCase {
    const char* name;
    EffectToggle toggle;
    SlotId target;
    bool playerReady;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchEffectTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchEffectTest, AcceptsOnlyWhileTheRightSideActs) {
    const SwitchCase& c = GetParam();
    Battle b = battleWithReady(c.playerReady);
    // A count of 3 differs from both results expected below, 2 when taken and 0 when refused, so a
    // switch that leaves the count alone is noticed.
    b.slot(c.target).speedBuffCount = 3;
    b.slot(c.target).speedDebuffCount = 3;
    EXPECT_EQ(switchEffect(b, c.target, c.toggle, true), c.accepted);
    const UnitSlot& unit = b.slot(c.target);
    EXPECT_EQ(unit.switches[c.toggle], c.accepted);
    switch (c.toggle) {
        case Surge:
            EXPECT_EQ(unit.surge, c.accepted);
            break;
        case Purge:
            EXPECT_EQ(unit.purge, c.accepted);
            break;
        case Buff:
            // Taken at the side's duration; refused, the count the user set ends.
            EXPECT_EQ(unit.speedBuffCount, c.accepted ? 2 : 0);
            EXPECT_EQ(b.side(sideOf(c.target)).activateOnFirstSpeedBuff, c.accepted);
            break;
        case Debuff:
            EXPECT_EQ(unit.speedDebuffCount, c.accepted ? 2 : 0);
            break;
    }
    // Asked again for the state it is in, a switch changes nothing.
    const Battle settled = b;
    // For a refused case this asks for "off" while the switch is off. That counts as success too,
    // and the comparison of the whole battle shows that no count is reset again.
    EXPECT_TRUE(switchEffect(b, c.target, c.toggle, c.accepted));
    EXPECT_EQ(b, settled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchEffectTest,
    ::testing::Values(SwitchCase{"surge any unit while one is ready", Surge, EPC, true, true},
                      SwitchCase{"no surge while none is ready", Surge, PB, false, false},
                      SwitchCase{"buff own side", Buff, PB, true, true},
                      SwitchCase{"no buff for the other side", Buff, EPB, true, false},
                      SwitchCase{"no buff while none is ready", Buff, PB, false, false},
                      SwitchCase{"debuff the other side", Debuff, EPB, true, true},
                      SwitchCase{"no debuff of own side", Debuff, PB, true, false},
                      SwitchCase{"purge the other side", Purge, EPD, true, true},
                      SwitchCase{"no purge of own side", Purge, PC, true, false}),
    [](const auto& test) {
        std::string name = test.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(SwitchEffect, WhileATabloActsAnyUnitCanBePurged) {
    Battle b = battleWithReady(true);
    // PC is on the acting side, where the table above has a purge refused; the monster in PA makes
    // the difference.
    b.slot(PA).monster = skillRow(SkillMonster::Tablo).index;
    whoseTurn(b);
    EXPECT_TRUE(switchEffect(b, PC, Purge, true));
    EXPECT_TRUE(b.slot(PC).purge);
}

// The screen greys a toggle that cannot act: for every switch, in every kind of turn, that is
// exactly when a tap (asking for the other state) would leave the battle as it was.
TEST(SwitchCanAct, TellsExactlyWhenATapWouldChangeTheBattle) {
    struct Situation {
        const char* name;
        std::optional<SlotId> ready;  // the one unit at 100; every other bar is below
        bool tabloActs;
        int counts;       // every unit's buff and debuff count
        bool switchedOn;  // every switch already on
    };
    const Situation situations[] = {
        {"player turn", PA, false, 0, false},
        {"enemy turn", EPC, false, 0, false},
        {"nobody ready", std::nullopt, false, 0, false},
        {"Tablo acts", PA, true, 0, false},
        {"counts left", EPC, false, 3, false},
        {"switches on", PA, false, 0, true},
    };
    for (const Situation& s : situations) {
        Battle b = battleWithReady(false);
        if (s.ready) {
            b.slot(*s.ready).speedbar = 100;
        }
        if (s.tabloActs) {
            b.slot(PA).monster = skillRow(SkillMonster::Tablo).index;
        }
        whoseTurn(b);
        for (UnitSlot& unit : b.slots) {
            unit.speedBuffCount = s.counts;
            unit.speedDebuffCount = s.counts;
            for (EffectToggle toggle : kAllEffectToggles) {
                unit.switches[toggle] = s.switchedOn;
            }
        }
        for (SlotId id : kAllSlots) {
            for (EffectToggle toggle : kAllEffectToggles) {
                Battle tapped = b;
                switchEffect(tapped, id, toggle, !b.slot(id).switches[toggle]);
                // Looking at the bars again only caches the highest of them.
                tapped.topBar = b.topBar;
                EXPECT_EQ(switchCanAct(b, id, toggle), tapped != b)
                    << s.name << ", slot " << index(id) << ", toggle " << static_cast<int>(toggle);
            }
        }
    }
}

TEST(ApplyEffects, ASurgeHasNoUpperLimitAndAPurgeStopsAtZero) {
    Battle b = battleWithReady(true);
    b.side(Side::Player).surgeValue = 80;
    b.side(Side::Player).purgeValue = 70;
    ASSERT_TRUE(switchEffect(b, PB, Surge, true));
    ASSERT_TRUE(switchEffect(b, EPB, Purge, true));
    applySurges(b);
    applyPurges(b);
    // 50 + 80 gives 130, beyond a full bar, while 50 - 70 would be -20 and is held at 0.
    EXPECT_EQ(b.slot(PB).speedbar, 130);
    EXPECT_EQ(b.slot(EPB).speedbar, 0);
    // Both the mark and its switch are cleared, so applying once more would not move the bars a
    // second time.
    EXPECT_FALSE(b.slot(PB).surge || b.slot(EPB).purge);
    EXPECT_FALSE(b.slot(PB).switches.surge || b.slot(EPB).switches.purge);
}

// A skill's mark carries its amount, also onto an effect the user marked first; the side's
// value is left alone and a mark without an amount, or after the effect landed, uses it.
TEST(MarkBySkill, TheSkillsAmountActsOnItsMarkOnly) {
    Battle b = battleWithReady(true);
    b.side(Side::Player).speedBuffDuration = 5;
    ASSERT_TRUE(switchEffect(b, PB, Surge, true));  // by hand, before the skill
    ASSERT_TRUE(switchEffect(b, PC, Buff, true));
    ASSERT_TRUE(markBySkill(b, PB, Surge, 30.0f));
    ASSERT_TRUE(markBySkill(b, PD, Surge, 30.0f));
    ASSERT_TRUE(markBySkill(b, PC, Buff, 2.0f));
    ASSERT_TRUE(markBySkill(b, PD, Buff, 2.0f));
    ASSERT_TRUE(markBySkill(b, EPB, Purge, 10000.0f));
    ASSERT_TRUE(markBySkill(b, EPC, Purge, std::nullopt));
    EXPECT_EQ(surgeAmount(b, PB), 30);
    EXPECT_EQ(purgeAmount(b, EPC), 100);
    EXPECT_EQ(b.slot(PC).speedBuffCount, 5);  // already on: keeps the user's count
    EXPECT_EQ(b.slot(PD).speedBuffCount, 2);
    applySurges(b);
    applyPurges(b);
    EXPECT_EQ(b.slot(PB).speedbar, 80);
    EXPECT_EQ(b.slot(PD).speedbar, 80);
    EXPECT_EQ(b.slot(EPB).speedbar, 0);
    EXPECT_EQ(b.slot(EPC).speedbar, 0);
    EXPECT_EQ(b.side(Side::Player).surgeValue, 100);
    EXPECT_EQ(b.side(Side::Player).purgeValue, 100);
    ASSERT_TRUE(switchEffect(b, PB, Surge, true));
    EXPECT_EQ(surgeAmount(b, PB), 100);
}

}  // namespace
}  // namespace kt
