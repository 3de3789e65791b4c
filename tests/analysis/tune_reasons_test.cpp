#include "analysis/tune_reasons.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tune_teams.h"

namespace kt {
namespace {

using namespace test;

struct FaultCase {
    const char* name;
    int rank;      // the tuned unit
    SlotId mover;  // who took the turn that broke the opening
    int turn;      // which turn that was
    bool atFastest;
    const char* text;
    int failingRank;
};

class OpeningFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Your team in slot order is ranked A, B, C, D: Chiwu, Tiana, Abigail, Acasis.
TEST_P(OpeningFaultTest, NamesTheUnitToChange) {
    const FaultCase& c = GetParam();
    const Battle b = lineUp({{{kChiwu, 0}, {kTiana, 0}, {kAbigail, 0}, {kAcasis, 0}}},
                            {{{kTriton, 0}, {kAbellio, 0}, {kAbellio, 0}, {kAbellio, 0}}});
    const RankedSlots order = {SlotId::PA, SlotId::PB, SlotId::PC, SlotId::PD};
    OpeningPlay play;
    for (int k = 1; k < c.turn; ++k) {
        play.moves[static_cast<std::size_t>(k - 1)] = {order[static_cast<std::size_t>(k - 1)],
                                                       10 * k};
    }
    play.moves[static_cast<std::size_t>(c.turn - 1)] = {c.mover, 55};
    play.count = c.turn;
    EXPECT_EQ(openingFaultText(play, b, order, c.rank, c.atFastest), c.text);
    EXPECT_EQ(failingRank(play, order, c.rank), c.failingRank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningFaultTest,
    ::testing::Values(
        FaultCase{"EnemyBeforeAnySpeed", 3, SlotId::EPA, 3, true,
                  "enemy Triton moves at tick 55, before any speed of yours can", 0},
        FaultCase{"EnemyTakesTheTunedUnitsTurn", 3, SlotId::EPA, 3, false,
                  "enemy Triton moves at tick 55, before your unit 3 (Abigail)", 0},
        FaultCase{"EnemyBeforeALaterUnit", 2, SlotId::EPA, 4, true,
                  "unit 4 (Acasis) is the one that fails: enemy Triton moves before it, at tick 55",
                  4},
        FaultCase{"TheTunedUnitOvertakes", 3, SlotId::PC, 2, false,
                  "your unit 3 (Abigail) moves at tick 55, before unit 2 (Tiana)", 0},
        FaultCase{"UnitOneAgainBeforeALaterUnit", 2, SlotId::PA, 4, false,
                  "unit 4 (Acasis) is the one that fails: your unit 1 (Chiwu) moves before it, at "
                  "tick 55",
                  4},
        FaultCase{"AnotherUnitTakesTheTunedUnitsTurn", 2, SlotId::PD, 2, false,
                  "your unit 4 (Acasis) moves at tick 55, before unit 2 (Tiana)", 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kt
