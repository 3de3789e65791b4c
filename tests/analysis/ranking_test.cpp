#include "analysis/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/roster.h"
#include "screen/calculator_session.h"

namespace kt {
namespace {

std::vector<std::string> names(const std::vector<SpeedOrgeniser>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) {
        out.push_back(r.name);
    }
    return out;
}

struct RankingCase {
    const char* name;
    Side side;
    std::array<float, 4> speeds;  // slots A..D of the side
    std::vector<std::string> order;
    std::array<std::size_t, 4> ranks;  // rank of slot A..D
};

class RankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankingTest, FastestFirstTiesBySlotOrder) {
    const RankingCase& c = GetParam();
    std::array<UnitSlot, kSlotCount> slots{};
    const std::array<int, kSlotCount> monsters{};
    for (SlotId id : slotsOf(c.side)) {
        slots[index(id)].combatSpeed = c.speeds[letterIndex(id)];
    }
    // The other side's speeds must not matter.
    for (SlotId id : slotsOf(otherSide(c.side))) {
        slots[index(id)].combatSpeed = 1000 + static_cast<float>(index(id));
    }
    const auto list = rankSide(slots, monsters, c.side);
    EXPECT_EQ(names(list), c.order);
    EXPECT_EQ(rankOfSlots(list, c.side), c.ranks);
}

INSTANTIATE_TEST_SUITE_P(Cases, RankingTest,
                         ::testing::Values(RankingCase{"distinct",
                                                       Side::Player,
                                                       {150, 200, 180, 200},
                                                       {"player2", "player4", "player3", "player1"},
                                                       {3, 0, 2, 1}},
                                           RankingCase{"allEqual",
                                                       Side::Player,
                                                       {120, 120, 120, 120},
                                                       {"player1", "player2", "player3", "player4"},
                                                       {0, 1, 2, 3}},
                                           RankingCase{"fractionDropped",
                                                       Side::Player,
                                                       {183.1f, 183.9f, 100, 100},
                                                       {"player1", "player2", "player3", "player4"},
                                                       {0, 1, 2, 3}},
                                           RankingCase{"laterSlotFaster",
                                                       Side::Player,
                                                       {100, 100, 100, 184},
                                                       {"player4", "player1", "player2", "player3"},
                                                       {1, 2, 3, 0}},
                                           RankingCase{"enemy",
                                                       Side::Enemy,
                                                       {150, 200, 180, 200},
                                                       {"enemy2", "enemy4", "enemy3", "enemy1"},
                                                       {3, 0, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ranking, RecordsCarryTheMonstersSkillColumnsAndTheBar) {
    std::array<UnitSlot, kSlotCount> slots{};
    std::array<int, kSlotCount> monsters{};
    monsters[index(SlotId::PA)] = 52;   // Bernard
    monsters[index(SlotId::PB)] = 158;  // Ganymede
    slots[index(SlotId::PA)].combatSpeed = 200;
    slots[index(SlotId::PA)].speedbar = 42.5f;
    const auto list = rankSide(slots, monsters, Side::Player);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "player1");
    EXPECT_EQ(list[0].monsterID, 52);
    EXPECT_EQ(list[0].ATBMag, 34.5f);
    EXPECT_EQ(list[0].SBMulti, 1.3f);
    EXPECT_EQ(list[0].CurrentATB, 42.5f);
    EXPECT_EQ(list[0].AllPurgeSurgeSkillz, 1);
    EXPECT_EQ(list[1].monsterID, 158);
    EXPECT_EQ(list[1].ATBMag, 0);
    EXPECT_EQ(list[1].AllPurgeSurgeSkillz, 1);
    EXPECT_EQ(list[2].AllPurgeSurgeSkillz, 0);
}

TEST(Ranking, RecordNamesMapBackToTheirSlots) {
    for (SlotId id : kAllSlots) {
        const SpeedOrgeniser record(recordName(id), 0, 0, 0, 1, 0, 0);
        EXPECT_EQ(slotOfRecord(record), id) << record.name;
    }
}

// On the screen: each row stands at the rank position of its unit.
TEST(RankingOnScreen, RowsFollowTheRanking) {
    CalculatorSession s;
    s.start();
    ScreenControls& c = s.screen().controls;
    const std::array<const char*, 4> runes = {"30", "80", "60", "80"};
    for (SlotId id : slotsOf(Side::Player)) {
        c.slot(id).dropdown->setValue(203);  // base speed 101
        c.slot(id).runeSpeedInput->setText(runes[letterIndex(id)]);
    }
    const auto& positions = c.side(Side::Player).rankPositions;
    EXPECT_EQ(c.slot(SlotId::PB).row->position(), positions[0]->position());
    EXPECT_EQ(c.slot(SlotId::PD).row->position(), positions[1]->position());
    EXPECT_EQ(c.slot(SlotId::PC).row->position(), positions[2]->position());
    EXPECT_EQ(c.slot(SlotId::PA).row->position(), positions[3]->position());

    // An enemy edit moves only enemy rows.
    c.slot(SlotId::EPD).dropdown->setValue(203);
    c.slot(SlotId::EPD).runeSpeedInput->setText("90");
    EXPECT_EQ(c.slot(SlotId::EPD).row->position(),
              c.side(Side::Enemy).rankPositions[0]->position());
    EXPECT_EQ(c.slot(SlotId::PB).row->position(), positions[0]->position());
    EXPECT_EQ(c.slot(SlotId::PA).row->position(), positions[3]->position());
}

}  // namespace
}  // namespace kt
