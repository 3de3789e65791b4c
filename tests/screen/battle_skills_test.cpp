#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/ranking.h"
#include "screen/effect_controls.h"
#include "screen/skill_handlers.h"
#include "simulation/battle_skills.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

// How the press finds the battle: the monster acting, another monster acting, or the monster
// acting with switches the user set beforehand (a buff taken at duration 5, a purge).
enum class Situation { ItsTurn, AnotherMonstersTurn, SwitchesAlreadyOn };

struct PlayCase {
    Side own;
    SkillMonster monster;
    Situation situation;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    constexpr std::array<const char*, 3> kSituations = {"its turn", "another's turn",
                                                        "switches on"};
    *os << (c.own == Side::Player ? "player " : "enemy ") << skillRow(c.monster).name << ", "
        << kSituations[static_cast<std::size_t>(c.situation)];
}

SkillMonster anotherMonster(SkillMonster m) {
    return m == SkillMonster::Tiana ? SkillMonster::Kabilla : SkillMonster::Tiana;
}

class SkillPlayTest : public RunFixture, public ::testing::WithParamInterface<PlayCase> {};

// The rule on a copy of the battle makes exactly the member changes of the screen's press.
TEST_P(SkillPlayTest, MakesTheScreensMemberChanges) {
    const PlayCase& c = GetParam();
    const Side other = otherSide(c.own);
    for (SlotId id : kAllSlots) {
        unit(id, kPlain, 100);
    }
    const SkillMonster acting =
        c.situation == Situation::AnotherMonstersTurn ? anotherMonster(c.monster) : c.monster;
    unit(slotOf(c.own, 0), skillRow(acting).index, 100);
    constexpr std::array<float, kSlotsPerSide> kOwnBars = {100, 99, 40, 10};
    constexpr std::array<float, kSlotsPerSide> kOtherBars = {10, 40, 70, 95};
    for (std::size_t k = 0; k < kSlotsPerSide; ++k) {
        slot(slotOf(c.own, k)).speedbar = kOwnBars[k];
        slot(slotOf(other, k)).speedbar = kOtherBars[k];
    }
    run({});
    if (c.situation == Situation::SwitchesAlreadyOn) {
        controls(c.own).buffDurationInput->setText("5");
        controls(slotOf(c.own, 1)).buffToggle->setOn(true);
        controls(slotOf(other, 2)).purgeToggle->setOn(true);
        ASSERT_EQ(slot(slotOf(c.own, 1)).speedBuffCount, 5);
    }

    const std::array<SideSettings, 2> typed = kt().battle.sides;
    std::vector<std::string> typedTexts;
    for (Side s : kBothSides) {
        for (SideInput input : kSideInputs) {
            typedTexts.push_back(inputOf(controls(s), input).text());
        }
    }
    Battle played = kt().battle;
    const SkillOutcome outcome = playSkill(played, c.own, c.monster);
    playSkillShown(kt().context(), c.own, c.monster);

    EXPECT_EQ(outcome.played, c.situation != Situation::AnotherMonstersTurn);
    EXPECT_TRUE(kt().battle == played);
    // The side values and their inputs keep what the user typed.
    for (Side s : kBothSides) {
        EXPECT_EQ(played.side(s).surgeValue, typed[index(s)].surgeValue);
        EXPECT_EQ(played.side(s).purgeValue, typed[index(s)].purgeValue);
        EXPECT_EQ(played.side(s).speedBuffDuration, typed[index(s)].speedBuffDuration);
        EXPECT_EQ(played.side(s).speedDebuffDuration, typed[index(s)].speedDebuffDuration);
    }
    std::size_t k = 0;
    for (Side s : kBothSides) {
        for (SideInput input : kSideInputs) {
            EXPECT_EQ(inputOf(controls(s), input).text(), typedTexts[k++])
                << inputOf(controls(s), input).name();
        }
    }
    for (SlotId id : kAllSlots) {
        EXPECT_EQ(controls(id).surgeToggle->on(), played.slot(id).switches.surge) << shortTag(id);
        EXPECT_EQ(controls(id).purgeToggle->on(), played.slot(id).switches.purge) << shortTag(id);
        EXPECT_EQ(controls(id).buffToggle->on(), played.slot(id).switches.buff) << shortTag(id);
    }
}

std::vector<PlayCase> everyPlay() {
    std::vector<PlayCase> cases;
    for (Side own : kBothSides) {
        for (const SkillRow& row : kSkillRows) {
            for (Situation s : {Situation::ItsTurn, Situation::AnotherMonstersTurn,
                                Situation::SwitchesAlreadyOn}) {
                cases.push_back({own, row.monster, s});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySkill, SkillPlayTest, ::testing::ValuesIn(everyPlay()));

}  // namespace
}  // namespace kt::testing
