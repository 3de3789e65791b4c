#include "script/scan_dump.h"

#include <algorithm>

#include "analysis/speed_scan.h"

namespace kt {

namespace {

void writeSpans(JsonWriter& w, const std::vector<SpeedSpan>& spans) {
    w.beginArray();
    for (const SpeedSpan& s : spans) {
        w.beginArray();
        w.value(s.lo);
        if (s.hi) {
            w.value(*s.hi);
        } else {
            w.null();
        }
        w.endArray();
    }
    w.endArray();
}

}  // namespace

void writeScanMember(JsonWriter& w, const Battle& battle) {
    const auto& seen = battle.enemySightings;
    if (std::none_of(seen.begin(), seen.end(), [](const auto& s) { return s.has_value(); })) {
        return;
    }
    w.key("scan");
    w.beginArray();
    for (const EnemyScan& scan : scanEnemySpeeds(battle)) {
        w.beginObject();
        w.key("slot"), w.value(shortTag(scan.slot));
        w.key("seen");
        if (scan.seen.movedFirst) {
            w.value("first");
        } else {
            w.value(scan.seen.percent);
        }
        w.key("combat");
        writeSpans(w, scan.combat);
        w.key("rune");
        w.beginObject();
        w.key("plain");
        writeSpans(w, scan.runePlain);
        w.key("swift");
        writeSpans(w, scan.runeSwift);
        w.endObject();
        w.key("reason"), w.value(scan.reason);
        w.endObject();
    }
    w.endArray();
}

}  // namespace kt
