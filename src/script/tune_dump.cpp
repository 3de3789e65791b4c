/*
 * Writes the tuning ranges as one JSON object. writeTune goes through the units and calls
 * writeRange twice for each, once per opponent, then adds the facts about unit 1. A missing value
 * becomes null instead of dropping its key, so the set of keys stays the same for each range.
 */
#include "script/tune_dump.h"

#include "analysis/tune_marks.h"

namespace kt {

namespace {

void writeSpan(JsonWriter& w, const RuneSpan& span) {
    w.beginObject();
    w.key("lo"), w.value(span.lo);
    w.key("hi"), w.value(span.hi);
    w.endObject();
}

// The mark depends on the typed rune speed as well as the range, and is asked for only when there
// is a span.
void writeRange(JsonWriter& w, const TuneRange& range, float typedRune) {
    w.beginObject();
    if (range.span) {
        w.key("lo"), w.value(range.span->lo);
        w.key("hi"), w.value(range.span->hi);
        w.key("mark"), w.value(tuneMark(range, typedRune));
    } else {
        w.key("lo"), w.null();
        w.key("hi"), w.null();
        w.key("mark"), w.null();
    }
    w.key("reason");
    if (range.reason.empty()) {
        w.null();
    } else {
        w.value(range.reason);
    }
    w.key("gap");
    // A gap is written only together with the span below it; if either is absent, the whole member
    // is null.
    if (range.gap && range.below) {
        w.beginObject();
        w.key("lo"), w.value(range.gap->lo);
        w.key("hi"), w.value(range.gap->hi);
        w.key("below");
        writeSpan(w, *range.below);
        w.endObject();
    } else {
        w.null();
    }
    w.endObject();
}

}  // namespace

void writeTune(JsonWriter& w, const TuneRanges& tune, TuneOpponent opponent, const Battle& battle) {
    w.beginObject();
    // This only names the chosen opponent. Both ranges are written for every unit whichever it is.
    w.key("opponent"), w.value(opponent == TuneOpponent::Enemy ? "enemy" : "formula");
    w.key("units");
    w.beginArray();
    for (const UnitTune& unit : tune.units) {
        const float typed = battle.slot(unit.slot).runeSpeed;
        w.beginObject();
        w.key("rank"), w.value(unit.rank);
        w.key("slot"), w.value(shortTag(unit.slot));
        w.key("enemy");
        writeRange(w, unit.enemy, typed);
        w.key("formula");
        writeRange(w, unit.formula, typed);
        w.endObject();
    }
    w.endArray();
    w.key("unit1");
    w.beginObject();
    w.key("movesFirst"), w.value(tune.unit1.movesFirst);
    w.key("least");
    if (tune.unit1.least) {
        w.value(*tune.unit1.least);
    } else {
        w.null();
    }
    w.endObject();
    w.endObject();
}

}  // namespace kt
