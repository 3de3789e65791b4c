#include "analysis/ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace kt {
namespace {

// Speeds stand in slot order, and the names are written for the player side; the enemy run derives
// its own names from them.
struct RankCase {
    const char* what;
    std::array<float, 4> speeds;
    std::vector<std::string> order;
};

class RankingTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankingTest, OrdersFastestFirstAndKeepsSlotOrderOnTies) {
    const RankCase& c = GetParam();
    for (Side side : kBothSides) {
        std::array<UnitSlot, kSlotCount> slots{};
        for (std::size_t i = 0; i < 4; ++i) {
            slots[index(slotOf(side, i))].combatSpeed = c.speeds[i];
        }
        const auto list = rankSide(slots, {}, side);
        ASSERT_EQ(list.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            std::string expected = c.order[k];
            if (side == Side::Enemy) {
                expected.replace(0, 6, "enemy");
            }
            EXPECT_EQ(recordName(list[k].slot), expected) << c.what << " rank " << k + 1;
        }
    }
}

// Speeds are compared as whole numbers: 183.1 and 183.9 both count as 183, so player1 stays ahead
// of player2 although its speed is lower. Zero ranks as an ordinary speed, ahead of -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingTest,
    ::testing::Values(
        RankCase{"distinct", {150, 200, 180, 200}, {"player2", "player4", "player3", "player1"}},
        RankCase{"all equal", {100, 100, 100, 100}, {"player1", "player2", "player3", "player4"}},
        RankCase{"fractions drop",
                 {183.1f, 183.9f, 10, 0},
                 {"player1", "player2", "player3", "player4"}},
        RankCase{"negative last", {-5, 0, 7, 7}, {"player3", "player4", "player2", "player1"}}));

TEST(Ranking, RecordCarriesTheMonstersTablesAndTheBar) {
    std::array<UnitSlot, kSlotCount> slots{};
    slots[index(SlotId::PB)].combatSpeed = 250.7f;
    slots[index(SlotId::PB)].speedbar = 42.5f;
    std::array<int, kSlotCount> monsters{};
    monsters[index(SlotId::PB)] = 52;  // Bernard
    const auto list = rankSide(slots, monsters, Side::Player);
    const RankingRecord& bernard = list[0];
    EXPECT_EQ(bernard.slot, SlotId::PB);
    EXPECT_EQ(bernard.combatSpeed, 250);
    EXPECT_EQ(bernard.monster, 52);
    EXPECT_FLOAT_EQ(bernard.skillBar, 34.5f);
    EXPECT_FLOAT_EQ(bernard.buffMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(bernard.bar, 42.5f);
    EXPECT_FLOAT_EQ(bernard.barSkillWithFullPurge, 1.0f);
    EXPECT_EQ(rankOfSlots(list, Side::Player)[1], 0u);
}

TEST(Ranking, HugeSpeedsDoNotOverflowTheKey) {
    std::array<UnitSlot, kSlotCount> slots{};
    slots[index(SlotId::EPC)].combatSpeed = 3e9f;
    slots[index(SlotId::EPD)].combatSpeed = -3e9f;
    const auto list = rankSide(slots, {}, Side::Enemy);
    EXPECT_EQ(list.front().slot, SlotId::EPC);
    EXPECT_EQ(list.back().slot, SlotId::EPD);
}

TEST(RankingRecordCompare, AbsentOtherSortsAfter) {
    RankingRecord a(SlotId::PA, 10, 0, 0, 1, 0, 0);
    RankingRecord b(SlotId::PB, 20, 0, 0, 1, 0, 0);
    EXPECT_EQ(a.compare(nullptr), 1);
    EXPECT_LT(b.compare(&a), 0);
    EXPECT_GT(a.compare(&b), 0);
}

// The dump names ranked slots by side and position.
TEST(Ranking, RecordNamesAreTheSideAndThePosition) {
    EXPECT_EQ(recordName(SlotId::PA), "player1");
    EXPECT_EQ(recordName(SlotId::PD), "player4");
    EXPECT_EQ(recordName(SlotId::EPA), "enemy1");
    EXPECT_EQ(recordName(SlotId::EPD), "enemy4");
}

}  // namespace
}  // namespace kt
