#pragma once

#include <vector>

#include "analysis/timeline_entry.h"

namespace kt {

enum class SpanKind { Buff, Slow };

// A stretch of the look-ahead, in ticks from now, during which a unit carries a buff or a slow.
struct EffectSpan {
    SlotId unit = SlotId::PA;
    SpanKind kind = SpanKind::Buff;
    int from = 0;
    int to = 0;

    bool operator==(const EffectSpan&) const = default;
};

// The buff and slow spans that the timeline's entries show, unit by unit in slot order, each
// unit's in tick order. A span opens at the tick of the turn that gives the effect, or, for one
// the unit already carries, at its previous turn (tick 0 for none); it closes at the unit's last
// turn that still shows the mark. One given after the unit's last turn runs to the last entry.
std::vector<EffectSpan> effectSpans(const Timeline& timeline);

}  // namespace kt
