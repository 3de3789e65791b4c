#include "screen/tune_lines.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Both ends count as inside the range.
TuneRange span(int lo, int hi) {
    TuneRange r;
    r.span = RuneSpan{lo, hi};
    return r;
}

struct LineCase {
    const char* name;
    TuneRange range;
    TuneOpponent opponent;
    float typed;
    const char* line;
};

// Three adjoining stretches: 40–47 works, 48–52 does not, 53–58 works again.
TuneRange withGap() {
    TuneRange r = span(53, 58);
    r.gap = RuneSpan{48, 52};
    r.below = RuneSpan{40, 47};
    return r;
}

// A span together with a reason: the line gives the range first and appends the reason after a
// semicolon.
TuneRange cutShort() {
    TuneRange r = span(53, 57);
    r.reason = "above 57: your unit 3 (Bernard) moves at tick 40, before unit 2 (Juno)";
    return r;
}

// Without a span the reason takes the place of the range, and the typed speed plays no part in the
// line.
TuneRange notPossible() {
    TuneRange r;
    r.reason = "enemy Eshir moves at tick 6, before any speed of yours can";
    return r;
}

class TuneLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TuneLineTest, SaysTheRangeAndMarksTheTypedRuneSpeed) {
    const LineCase& c = GetParam();
    EXPECT_EQ(tuneLine(c.range, c.opponent, c.typed), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TuneLineTest,
    ::testing::Values(
        LineCase{"Inside", span(53, 58), TuneOpponent::Enemy, 55, "vs this enemy 53–58 ✓"},
        LineCase{"Short", span(53, 58), TuneOpponent::Enemy, 50, "vs this enemy 53–58 · 3 short"},
        LineCase{"TooFast", span(53, 58), TuneOpponent::Formula, 60,
                 "vs formula enemy 53–58 · 2 too fast"},
        LineCase{"LowerValuesPastAGap", withGap(), TuneOpponent::Enemy, 44,
                 "vs this enemy 53–58 (also 40–47) ✓ below the gap"},
        LineCase{"CutShortOfTheRank", cutShort(), TuneOpponent::Enemy, 55,
                 "vs this enemy 53–57 ✓; above 57: your unit 3 (Bernard) moves at tick 40, before "
                 "unit 2 (Juno)"},
        LineCase{"NotPossible", notPossible(), TuneOpponent::Enemy, 55,
                 "vs this enemy: not possible, enemy Eshir moves at tick 6, before any speed of "
                 "yours can"}),
    [](const auto& test) { return std::string(test.param.name); });

// Why the range starts elsewhere than RUNE NEEDED is told where both rest on the formula's enemy.
TEST(TuneLineTest, TheFormulaGapFollowsOnlyTheFormulaLine) {
    const char* gap = "the formula asks 65; 63 is enough here because Chiwu's skill cuts the bars";
    EXPECT_EQ(tuneLine(span(63, 85), TuneOpponent::Formula, 70, gap),
              std::string("vs formula enemy 63–85 ✓; ") + gap);
    EXPECT_EQ(tuneLine(span(63, 85), TuneOpponent::Enemy, 70, gap), "vs this enemy 63–85 ✓");
    EXPECT_EQ(tuneLine(span(63, 85), TuneOpponent::Formula, 70), "vs formula enemy 63–85 ✓");
}

// The shortfall is the needed speed minus the typed one, 96 - 90 = 6. An empty needed speed means
// no value would do.
TEST(UnitOneLineTest, MovesFirstOrHowFarItIsShort) {
    EXPECT_EQ(unitOneLine({SlotId::PA, true, 88}, 95), "vs this enemy: moves first ✓ (from 88)");
    EXPECT_EQ(unitOneLine({SlotId::PA, false, 96}, 90),
              "vs this enemy: moves first from 96 · 6 short");
    EXPECT_EQ(unitOneLine({SlotId::PA, false, std::nullopt}, 90),
              "vs this enemy: cannot move first");
}

}  // namespace
}  // namespace kt
