/*
 * Writes a computed timeline as JSON members and words its effects as short texts.
 * writeTimelineMembers adds to an object that the caller already has open, and walks the entries
 * in their stored order. For each entry it writes the acting unit, the next unit and the effects,
 * leaving the units to writeUnit and the wording to effectText. effectText in turn gets the
 * affected units from unitsText.
 */
#include "script/timeline_dump.h"

#include "model/number_text.h"

namespace kt {

namespace {

const char* sideName(Side side) {
    return side == Side::Player ? "player" : "enemy";
}

// Adds members to the open object without opening one itself, so the acting unit lies flat in its
// entry while the next unit gets an object of its own. The callers write the bar, as the acting
// unit's comes only after the ticks.
void writeUnit(JsonWriter& w, const TimelineUnit& unit) {
    w.key("side"), w.value(sideName(sideOf(unit.slot)));
    const char letter = letterOf(unit.slot);
    w.key("slot"), w.value(std::string_view(&letter, 1));
    // The monster is used as an index without a range check, so it must be a valid roster
    // position.
    w.key("monster"), w.value(kRosterEntries[static_cast<std::size_t>(unit.monster)].name);
}

std::string unitsText(const TimelineEffect& effect) {
    return std::string(sideName(effect.side)) +
           (coversWholeSide(effect) ? " team" : " " + unitLetters(effect));
}

}  // namespace

std::string effectText(const TimelineEffect& effect) {
    const std::string units = unitsText(effect);
    switch (effect.kind) {
        case TimelineEffectKind::Surge:
            return "surge " + formatShortestPlain(effect.amount) + " to " + units;
        case TimelineEffectKind::Cut:
            return "cut " + formatShortestPlain(effect.amount) + " from " + units;
        case TimelineEffectKind::Buff:
            return "buff " + turnsText(effect.amount) + " to " + units;
        // Leaves the switch for the return below it, so the function ends in a return on every
        // path.
        case TimelineEffectKind::Slow:
            break;
    }
    return "slow " + turnsText(effect.amount) + " to " + units;
}

void writeTimelineMembers(JsonWriter& w, const Timeline& timeline) {
    w.key("timeline");
    w.beginArray();
    for (const TimelineEntry& entry : timeline.entries) {
        w.beginObject();
        w.key("turn"), w.value(entry.turn);
        writeUnit(w, entry.acting);
        w.key("ticks"), w.value(entry.ticks);
        w.key("bar"), w.value(entry.acting.bar);
        w.key("next");
        // The key is written either way; an entry without a next unit carries null.
        if (entry.next) {
            w.beginObject();
            writeUnit(w, *entry.next);
            w.key("bar"), w.value(entry.next->bar);
            w.endObject();
        } else {
            w.null();
        }
        w.key("margin"), w.value(entry.margin);
        std::vector<std::string> effects;
        for (const TimelineEffect& effect : entry.effects) {
            effects.push_back(effectText(effect));
        }
        w.key("effects"), w.value(effects);
        w.key("buffed"), w.value(entry.buffed);
        w.key("slowed"), w.value(entry.slowed);
        w.endObject();
    }
    w.endArray();
    w.key("timelineLimitReached"), w.value(timeline.limitReached);
}

}  // namespace kt
