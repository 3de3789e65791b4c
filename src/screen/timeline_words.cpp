/*
 * Puts one timeline turn into a single line of text, built from left to right out of clauses
 * joined by "; ". The tick, the acting unit and its bar come first; the runner-up, the buff state
 * and the effects follow only if the entry has them. The helpers above it name a unit, name the
 * targets of an effect and word one effect, so both sides go through the same code and differ only
 * in the words put in.
 */
#include "screen/timeline_words.h"

#include "model/number_text.h"

namespace kt {

namespace {

// The monster's value is used directly as the index into kRosterEntries, without a range check, so
// it must match a row of that table.
std::string monsterName(const TimelineUnit& unit) {
    return std::string(kRosterEntries[static_cast<std::size_t>(unit.monster)].name);
}

// The user's own units go by their monster's name, the other side's with "enemy" in front.
std::string unitName(const TimelineUnit& unit) {
    const std::string name = monsterName(unit);
    return sideOf(unit.slot) == Side::Player ? name : "enemy " + name;
}

// A full side reads as a team; otherwise the slot letters are listed after the side.
std::string unitsName(const TimelineEffect& effect) {
    const bool player = effect.side == Side::Player;
    if (coversWholeSide(effect)) {
        return player ? "your team" : "the enemy team";
    }
    return (player ? "your " : "enemy ") + unitLetters(effect);
}

std::string effectWords(const TimelineEffect& effect) {
    const std::string units = unitsName(effect);
    switch (effect.kind) {
        case TimelineEffectKind::Surge:
            return "adds " + formatShortestPlain(effect.amount) + " to " + units;
        case TimelineEffectKind::Cut:
            return "cuts " + formatShortestPlain(effect.amount) + " from " + units;
        case TimelineEffectKind::Buff:
            return "buffs " + units + " for " + turnsText(effect.amount);
        case TimelineEffectKind::Slow:
            // Slow leaves the switch for the return below it, so every path returns text.
            break;
    }
    return "slows " + units + " for " + turnsText(effect.amount);
}

}  // namespace

std::string timelineWords(const TimelineEntry& entry) {
    std::string words = "tick " + std::to_string(entry.ticks) + ": " + unitName(entry.acting) +
                        "'s bar " + formatF2(entry.acting.bar);
    // Only a margin of exactly 0 is worded as level; a tiny one still reads as behind, even if its
    // printed digits round to zero.
    if (entry.next) {
        words += "; next was " + unitName(*entry.next) + " at " + formatF2(entry.next->bar) + ", ";
        words +=
            entry.margin == 0 ? "level, slot order decides" : formatF2(entry.margin) + " behind";
    }
    if (entry.buffed || entry.slowed) {
        words += entry.buffed && entry.slowed ? "; acts buffed and slowed"
                 : entry.buffed               ? "; acts buffed"
                                              : "; acts slowed";
    }
    if (!entry.effects.empty()) {
        words += "; " + (entry.skill ? monsterName(entry.acting) + "'s skill" : "this turn");
        // The first effect follows its subject after a space and later ones after a comma, so two
        // effects read "this turn adds 30 to your team, slows ...".
        for (std::size_t i = 0; i < entry.effects.size(); ++i) {
            words += (i == 0 ? " " : ", ") + effectWords(entry.effects[i]);
        }
    }
    return words;
}

}  // namespace kt
