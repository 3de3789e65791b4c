#include "analysis/effect_spans.h"

namespace kt {

namespace {

bool gives(const TimelineEffect& effect, SpanKind kind, SlotId unit) {
    const TimelineEffectKind wanted =
        kind == SpanKind::Buff ? TimelineEffectKind::Buff : TimelineEffectKind::Slow;
    return effect.kind == wanted && effect.side == sideOf(unit) && effect.units[letterIndex(unit)];
}

void addSpans(const Timeline& timeline, SlotId unit, SpanKind kind,
              std::vector<EffectSpan>& spans) {
    bool open = false;
    int from = 0;
    int lastMarked = 0;
    int lastTurn = 0;  // tick 0 before the unit's first turn
    // Given since the unit's last turn: nothing in the look-ahead says when it ends.
    bool givenSinceTurn = false;
    for (const TimelineEntry& entry : timeline.entries) {
        if (entry.acting.slot == unit) {
            const bool marked = kind == SpanKind::Buff ? entry.buffed : entry.slowed;
            if (marked) {
                if (!open) {
                    open = true;
                    from = lastTurn;
                }
                lastMarked = entry.ticks;
            } else if (open) {
                spans.push_back({unit, kind, from, lastMarked});
                open = false;
            }
            lastTurn = entry.ticks;
            givenSinceTurn = false;
        }
        for (const TimelineEffect& effect : entry.effects) {
            if (gives(effect, kind, unit)) {
                if (!open) {
                    open = true;
                    from = entry.ticks;
                    lastMarked = entry.ticks;
                }
                givenSinceTurn = true;
            }
        }
    }
    if (open) {
        const int end = givenSinceTurn ? timeline.entries.back().ticks : lastMarked;
        spans.push_back({unit, kind, from, end});
    }
}

}  // namespace

std::vector<EffectSpan> effectSpans(const Timeline& timeline) {
    std::vector<EffectSpan> spans;
    for (SlotId unit : kAllSlots) {
        for (SpanKind kind : {SpanKind::Buff, SpanKind::Slow}) {
            addSpans(timeline, unit, kind, spans);
        }
    }
    return spans;
}

}  // namespace kt
