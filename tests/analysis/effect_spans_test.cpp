#include "analysis/effect_spans.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// A turn of `unit` at `ticks`, with the marks it shows while it acts.
TimelineEntry turn(SlotId unit, int ticks, bool buffed = false, bool slowed = false) {
    TimelineEntry e;
    e.ticks = ticks;
    e.acting.slot = unit;
    e.buffed = buffed;
    e.slowed = slowed;
    return e;
}

TimelineEntry giving(TimelineEntry e, TimelineEffectKind kind, SlotId target) {
    TimelineEffect effect;
    effect.kind = kind;
    effect.side = sideOf(target);
    effect.units[letterIndex(target)] = true;
    effect.amount = 2;
    e.effects.push_back(effect);
    return e;
}

struct SpanCase {
    const char* name;
    std::vector<TimelineEntry> entries;
    std::vector<EffectSpan> spans;
};

class EffectSpansTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(EffectSpansTest, FollowTheMarksOfTheTurns) {
    Timeline timeline;
    timeline.entries = GetParam().entries;
    EXPECT_EQ(effectSpans(timeline), GetParam().spans);
}

using K = TimelineEffectKind;
using S = SlotId;

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectSpansTest,
    ::testing::Values(
        SpanCase{"none", {turn(S::PA, 3), turn(S::EPB, 5)}, {}},
        // Given at tick 3, shown on the unit's turns at 6 and 9, gone by its turn at 12.
        SpanCase{"givenThenWornOff",
                 {giving(turn(S::PB, 3), K::Buff, S::PA), turn(S::PA, 6, true),
                  turn(S::PA, 9, true), turn(S::PA, 12)},
                 {{S::PA, SpanKind::Buff, 3, 9}}},
        // Carried into the look-ahead: from tick 0, or from the unit's turn before the mark.
        SpanCase{"carriedFromTheStart",
                 {turn(S::EPC, 2, false, true), turn(S::EPC, 5)},
                 {{S::EPC, SpanKind::Slow, 0, 2}}},
        // A self-buff: the giving turn shows no mark yet, the next one does.
        SpanCase{"givenOnItsOwnTurn",
                 {giving(turn(S::PC, 4), K::Buff, S::PC), turn(S::PC, 8, true), turn(S::PC, 12)},
                 {{S::PC, SpanKind::Buff, 4, 8}}},
        // Given after the unit's last turn: nothing says when it ends, so to the end.
        SpanCase{"givenAfterTheLastTurn",
                 {turn(S::EPD, 1), giving(turn(S::PA, 4), K::Slow, S::EPD), turn(S::PA, 9)},
                 {{S::EPD, SpanKind::Slow, 4, 9}}},
        // Two separate buffs on one unit, and a slow on another, in slot order.
        SpanCase{"twoSpansAndTwoUnits",
                 {giving(turn(S::PB, 1), K::Slow, S::EPA), giving(turn(S::PB, 2), K::Buff, S::PA),
                  turn(S::PA, 3, true), turn(S::EPA, 4, false, true), turn(S::PA, 5),
                  giving(turn(S::PB, 7), K::Buff, S::PA), turn(S::PA, 8, true), turn(S::EPA, 9)},
                 {{S::PA, SpanKind::Buff, 2, 3},
                  {S::PA, SpanKind::Buff, 7, 8},
                  {S::EPA, SpanKind::Slow, 1, 4}}},
        // A surge or a cut spans nothing.
        SpanCase{"barEffectsSpanNothing",
                 {giving(giving(turn(S::PA, 2), K::Surge, S::PB), K::Cut, S::EPA), turn(S::PB, 3)},
                 {}}),
    [](const ::testing::TestParamInfo<SpanCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kt
