#include "analysis/tune_marks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

struct MarkCase {
    const char* name;
    TuneRange range;
    float typed;
    const char* mark;
    bool works;
};

// Both ends belong to the span, so equal ends describe a single working value.
TuneRange spanOnly(int lo, int hi) {
    TuneRange r;
    r.span = RuneSpan{lo, hi};
    return r;
}

// 53-58, failing at 48-52, working again at 40-47.
TuneRange withGap() {
    TuneRange r = spanOnly(53, 58);
    r.gap = RuneSpan{48, 52};
    r.below = RuneSpan{40, 47};
    return r;
}

class TuneMarkTest : public ::testing::TestWithParam<MarkCase> {};

// The mark and whether the typed rune speed works (what the line's colour shows) agree.
TEST_P(TuneMarkTest, MarksTheTypedRuneSpeed) {
    EXPECT_EQ(tuneMark(GetParam().range, GetParam().typed), GetParam().mark);
    EXPECT_EQ(typedRuneWorks(GetParam().range, GetParam().typed), GetParam().works);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, TuneMarkTest,
    ::testing::Values(MarkCase{"Inside", spanOnly(53, 58), 55, "✓", true},
                      MarkCase{"AtBothEnds", spanOnly(53, 53), 53, "✓", true},
                      MarkCase{"Short", spanOnly(53, 58), 50, "3 short", false},
                      MarkCase{"TooFast", spanOnly(53, 58), 60, "2 too fast", false},
                      MarkCase{"NegativeTyped", spanOnly(0, 4), -3, "3 short", false},
                      MarkCase{"InTheGap", withGap(), 50, "3 short", false},
                      MarkCase{"BelowTheGap", withGap(), 44, "✓ below the gap", true},
                      MarkCase{"UnderTheLowerValues", withGap(), 37, "3 short", false},
                      MarkCase{"NotPossible", TuneRange{}, 55, "", false},
                      // Far outside the span the distance must not overflow.
                      MarkCase{"HugeTyped", spanOnly(0, 10), 2147483520.0f, "2147483510 too fast",
                               false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TuneSpanTextTest, OneValueOrARange) {
    // The two ends are joined by an en dash, not a hyphen.
    EXPECT_EQ(spanText({53, 58}), "53–58");
    EXPECT_EQ(spanText({7, 7}), "7");
}

}  // namespace
}  // namespace kt
