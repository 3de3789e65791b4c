#include <gtest/gtest.h>

#include <ostream>

#include "screen/skill_handlers.h"
#include "screen/turn_handlers.h"
#include "support/run_fixture.h"

namespace kt::testing {
namespace {

using enum SlotId;

constexpr RosterIndex kTiana = 482;
constexpr RosterIndex kChiwu = 84;

class SkillIconsTest : public RunFixture {
  protected:
    // The skill elements shown, as (side, monster) pairs.
    std::vector<std::pair<Side, SkillMonster>> shownButtons() {
        // Every skill element of both sides is read, so a button shown in addition to the expected
        // one fails the comparison too.
        std::vector<std::pair<Side, SkillMonster>> shown;
        for (Side s : kBothSides) {
            for (const auto& row : kSkillRows) {
                if (controls(s).skillElements[static_cast<std::size_t>(row.monster)]->shown()) {
                    shown.emplace_back(s, row.monster);
                }
            }
        }
        return shown;
    }
    Position holder() { return kt().controls().allUnitSpellsHolder->position(); }
    // The rank counts from 0: a unit noted as rank 1 in the tests belongs to spot 0.
    Position spot(Side s, std::size_t rank) {
        return controls(s).skillHolderSpots[rank]->position();
    }
};

TEST_F(SkillIconsTest, NoButtonWhileNoUnitIsReadyButTheHolderFollowsTheHighestSkilledBar) {
    unit(PA, kPlain, 150);
    unit(EPC, kTiana, 90);  // enemy rank 1
    run({{PA, 80}, {EPC, 80}});
    EXPECT_EQ(kt().battle.actingMonster, kNoActingUnit);
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(holder(), spot(Side::Enemy, 0));
}

TEST_F(SkillIconsTest, TiedTianasShowOnlyThePlayersButton) {
    unit(PA, kTiana, 100);
    unit(PB, kPlain, 120);  // PA ranks 2nd
    unit(EPB, kTiana, 100);
    // The bars are equal across the sides and the player's unit acts. PB is faster, at 120 against
    // 100, so PA is second and the holder takes spot 1.
    run({{PA, 110}, {EPB, 110}});
    using Shown = std::vector<std::pair<Side, SkillMonster>>;
    EXPECT_EQ(shownButtons(), (Shown{{Side::Player, SkillMonster::Tiana}}));
    EXPECT_EQ(holder(), spot(Side::Player, 1));
}

TEST_F(SkillIconsTest, AnActingUnitWithoutASkillShowsNoButton) {
    unit(PA, kPlain, 100);
    unit(EPA, kChiwu, 100);
    run({{PA, 120}, {EPA, 100}});
    const Position before = holder();
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(holder(), before);  // no skilled unit at the highest bar
    slot(EPA).speedbar = 120;     // a skilled unit tied with the acting one
    showActingSkill(kt().context());
    placeSkillHolder(kt().context());
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(holder(), spot(Side::Enemy, 0));
}

// The tie is broken in two ways. The button goes to PB, the earlier slot, although it ranks
// second; the holder goes to spot 0, which belongs to PD with its speed of 140.
TEST_F(SkillIconsTest, TiedSkilledAlliesButtonOfTheEarlierSlotHolderBesideTheFaster) {
    unit(PB, kChiwu, 100);
    unit(PD, kTiana, 140);  // rank 1
    run({{PB, 105}, {PD, 105}});
    using Shown = std::vector<std::pair<Side, SkillMonster>>;
    EXPECT_EQ(shownButtons(), (Shown{{Side::Player, SkillMonster::Chiwu}}));
    EXPECT_EQ(holder(), spot(Side::Player, 0));
}

TEST_F(SkillIconsTest, AnEnemyButtonFollowsTheEnemyUnitsOwnRank) {
    unit(PA, kTiana, 200);
    unit(EPA, kPlain, 150);
    unit(EPB, kPlain, 140);
    unit(EPC, kChiwu, 130);  // enemy rank 3
    run({{PA, 50}, {EPC, 101}});
    using Shown = std::vector<std::pair<Side, SkillMonster>>;
    EXPECT_EQ(shownButtons(), (Shown{{Side::Enemy, SkillMonster::Chiwu}}));
    EXPECT_EQ(holder(), spot(Side::Enemy, 2));
    EXPECT_EQ(kt().screen.ranking(Side::Enemy)[2].slot, SlotId::EPC);
}

TEST_F(SkillIconsTest, TheTickThatEndsTheTurnHidesTheButton) {
    unit(PC, kTiana, 100);
    unit(EPA, kPlain, 100);
    run({{PC, 100}, {EPA, 10}});
    ASSERT_EQ(shownButtons().size(), 1u);
    addTick(kt().context());
    EXPECT_TRUE(shownButtons().empty());
}

struct SkillButtonCase {
    Side side;
    RosterIndex monster;
    const char* element;  // the skill element holding the button
    const char* handler;  // the handler the button calls
};

// GoogleTest finds this function through the namespace of its argument and uses it to print a
// failing case by its handler name, so it has to stay in the namespace of the struct.
void PrintTo(const SkillButtonCase& c, std::ostream* os) {
    *os << c.handler;
}

class SkillButtonTest : public SkillIconsTest,
                        public ::testing::WithParamInterface<SkillButtonCase> {
  protected:
    // The monster acts from slot C of its side; every other bar is empty.
    void monsterActs() {
        // Clearing the bars matters most on the second call, when the turn just played has already
        // changed them. Only the unit in slot C is then able to act.
        for (SlotId id : kAllSlots) {
            slot(id).speedbar = 0;
        }
        run({{slotOf(GetParam().side, 2), 120}});
    }
};

TEST_P(SkillButtonTest, TheActingMonsterShowsItsOwnButtonWhichPlaysItsSkill) {
    const auto& c = GetParam();
    for (SlotId id : kAllSlots) {
        unit(id, kPlain, 100);
    }
    unit(slotOf(c.side, 2), c.monster, 100);
    monsterActs();
    Element* element = session.tree().find(c.element);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->visible());
    ASSERT_EQ(shownButtons().size(), 1u);
    EXPECT_EQ(shownButtons()[0].first, c.side);
    EXPECT_EQ(skillRow(shownButtons()[0].second).index, c.monster);

    controls(c.side).skillButtons[static_cast<std::size_t>(shownButtons()[0].second)]->click();
    EXPECT_EQ(kt().battle.totalTurnCount, 1);  // the press played the skill and added one turn
    EXPECT_FALSE(element->visible());

    monsterActs();
    ASSERT_TRUE(kt().invokeByName(c.handler));
    EXPECT_EQ(kt().battle.totalTurnCount, 2);
}

// Twelve monsters are tested on both sides. The strings are looked up while the test runs, so
// uneven spellings such as "playerFrigatekillReference" and "PlayerEshirdSkill" must match the
// registered names exactly; tidying one here alone makes its lookup fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillButtonTest,
    ::testing::Values(
        SkillButtonCase{Side::Player, 482, "playerTianaSkillReference", "PlayerTianaSkill"},
        SkillButtonCase{Side::Enemy, 482, "enemyTianaSkillReference", "EnemyTianaSkill"},
        SkillButtonCase{Side::Player, 241, "playerKabillaSkillReference", "PlayerKabillaSkill"},
        SkillButtonCase{Side::Enemy, 241, "enemyKabillaSkillReference", "EnemyKabillaSkill"},
        SkillButtonCase{Side::Player, 503, "playerVerdehileSkillReference", "PlayerVerdehileSkill"},
        SkillButtonCase{Side::Enemy, 503, "enemyVerdehileSkillReference", "EnemyVerdehileSkill"},
        SkillButtonCase{Side::Player, 152, "playerFrigatekillReference", "PlayerFrigateSkill"},
        SkillButtonCase{Side::Enemy, 152, "enemyFrigatekillReference", "EnemyFrigateSkill"},
        SkillButtonCase{Side::Player, 52, "playerBernardSkillReference", "PlayerBernardSkill"},
        SkillButtonCase{Side::Enemy, 52, "enemyBernardSkillReference", "EnemyBernardSkill"},
        SkillButtonCase{Side::Player, 138, "playerEshirSkillReference", "PlayerEshirdSkill"},
        SkillButtonCase{Side::Enemy, 138, "enemyEshirSkillReference", "EnemyEshirSkill"},
        SkillButtonCase{Side::Player, 84, "playerChiwuSkillReference", "PlayerChiwuSkill"},
        SkillButtonCase{Side::Enemy, 84, "enemyChiwuSkillReference", "EnemyChiwuSkill"},
        SkillButtonCase{Side::Player, 493, "playerTritonSkillReference", "PlayerTritonSkill"},
        SkillButtonCase{Side::Enemy, 493, "enemyTritonSkillReference", "EnemyTritonSkill"},
        SkillButtonCase{Side::Player, 158, "playerGanymedeSkillReference", "PlayerGanymedeSkill"},
        SkillButtonCase{Side::Enemy, 158, "enemyGanymedeSkillReference", "EnemyGanymedeSkill"},
        SkillButtonCase{Side::Player, 371, "playerPoseidonSkillReference", "PlayerPoseidonSkill"},
        SkillButtonCase{Side::Enemy, 371, "enemyPoseidonSkillReference", "EnemyPoseidonSkill"},
        SkillButtonCase{Side::Player, 461, "playerTabloSkillReference", "PlayerTabloSkill"},
        SkillButtonCase{Side::Enemy, 461, "enemyTabloSkillReference", "EnemyTabloSkill"},
        SkillButtonCase{Side::Player, 44, "playerBastetSkillReference", "PlayerBastetSkill"},
        SkillButtonCase{Side::Enemy, 44, "enemyBastetSkillReference", "EnemyBastetSkill"}));

}  // namespace
}  // namespace kt::testing
