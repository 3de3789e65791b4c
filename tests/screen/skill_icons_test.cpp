#include <gtest/gtest.h>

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
    Position spot(Side s, std::size_t rank) {
        return controls(s).skillHolderSpots[rank]->position();
    }
};

TEST_F(SkillIconsTest, NoButtonWhileNoUnitIsReadyButTheHolderFollowsTheHighestSkilledBar) {
    unit(PA, kPlain, 150);
    unit(EPC, kTiana, 90);  // enemy rank 1
    run({{PA, 80}, {EPC, 80}});
    EXPECT_EQ(kt().ThisTurnsUnitReferenceValue, kNoActingUnit);
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(holder(), spot(Side::Enemy, 0));
}

TEST_F(SkillIconsTest, TiedTianasShowOnlyThePlayersButton) {
    unit(PA, kTiana, 100);
    unit(PB, kPlain, 120);  // PA ranks 2nd
    unit(EPB, kTiana, 100);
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
    kt().ShowAndHideSkills();
    kt().ArrangeSpellsLocation();
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(holder(), spot(Side::Enemy, 0));
}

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
    EXPECT_EQ(kt().side(Side::Enemy).sortingList[2].name, "enemy3");
}

TEST_F(SkillIconsTest, TheTickThatEndsTheTurnHidesTheButton) {
    unit(PC, kTiana, 100);
    unit(EPA, kPlain, 100);
    run({{PC, 100}, {EPA, 10}});
    ASSERT_EQ(shownButtons().size(), 1u);
    kt().ManualTicks();
    EXPECT_TRUE(shownButtons().empty());
}

}  // namespace
}  // namespace kt::testing
