#include "screen/caption_hints.h"

#include <array>
#include <utility>

#include "platform/controls.h"

namespace kt {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kHints = {{
    {"BASE", "The monster's base speed, from the roster."},
    {"RUNE", "The unit's rune speed, as its rune screen shows it (swift bonus included)."},
    {"Swift", "Tick when the unit wears a swift set; its exact quarter of base speed counts."},
    {"SPEED", "The unit's combat speed: base, rune, tower and leader bonus, rounded up."},
    {"BAR", "The unit's attack bar; at 100 or more the unit takes its turn."},
    {"TURNS", "The turns this team has taken in the run."},
    {"ALL TURNS", "The turns both teams have taken in the run."},
    {"RUNE NEEDED",
     "The formula's answer: the least rune speed this unit needs to move right after the unit "
     "ranked above it, for one enemy exactly as fast as your unit 1, counted without playing out "
     "what skills do to the bars. The range beside it is the opening played out, skills "
     "included; where the two differ, the line against the formula enemy says why."},
    {"Leader", "Tick when the team's leader skill raises speed, then pick its percentage."},
    {"Tower", "The team's speed tower bonus, taken from each unit's base speed."},
    {"Swap", "Tick on one of two equally fast units, then press Swap here on the other."},
    {"Swap here", "Exchange monster, rune speed and swift set with the unit whose Swap is on."},
    {"BUFF TURNS", "How many of its own turns a speed buff lasts on a unit of this team."},
    {"SLOW TURNS", "How many of its own turns a slow lasts on a unit of this team."},
    {"SURGE", "How many points an attack-bar boost from this team adds."},
    {"PURGE", "How many points an attack-bar cut from this team takes away."},
    {"Surge", "Boost this unit's attack bar at the end of the acting unit's turn."},
    {"Purge", "Cut this unit's attack bar at the end of the acting unit's turn."},
    {"Buff", "Buff this unit: 30 % more speed for a number of its own turns."},
    {"Slow", "Slow this unit: 30 % less speed for a number of its own turns."},
    {"Marks vs formula enemy",
     "Tick to judge the typed rune speeds against an enemy exactly as fast as your unit 1, not "
     "against the enemy team entered."},
    {"TYPE A NAME", "Type part of a monster's name, then pick a match from the list below."},
    {"RTA", "Real-time arena mode is in force: a tick adds 1.5 % of combat speed to each bar."},
    {"Arena", "Arena mode is in force: a tick adds 7 % of combat speed to each bar."},
    {"+1 turn",
     "A plain turn: the acting unit takes its turn without its skill. Next \u25B6 plays the "
     "turns the strip shows."},
    {"Next \u25B6",
     "Plays the turn the strip's current chip shows: the unit's skill where the chip has \u2726, "
     "a plain turn otherwise. Pressed again and again, it goes through the strip's chips."},
    {"Skills",
     "The turn order lets each unit with a skill play it on its turn, as its skill button does; "
     "off, every turn is plain."},
    {"Lanes",
     "Shows the turn order as one lane per unit, in the enemy team's place: each turn a mark at "
     "its tick, \u2726 for a skill, buff and slow spans along the lane, \u25B2 for a surge and "
     "\u25BC for a cut of the bar. Off, the strip shows chips."},
}};

// Handles the element before its children. Without a match an element keeps the hint it had, and
// its children are still visited.
void giveHints(Element& e) {
    std::string_view hint = captionHint(e.caption());
    // A label's text counts only when its caption is empty; an unknown caption does not fall back
    // to the text. The kind test must come before the cast to Label.
    if (hint.empty() && e.caption().empty() && e.kind() == ElementKind::Label) {
        hint = captionHint(static_cast<const Label&>(e).text());
    }
    if (!hint.empty()) {
        e.setHint(std::string(hint));
    }
    for (const auto& child : e.children()) {
        giveHints(*child);
    }
}

}  // namespace

std::string_view captionHint(std::string_view caption) {
    // Most elements have no caption: they are answered without a search.
    if (caption.empty()) {
        return {};
    }
    for (const auto& [name, hint] : kHints) {
        if (name == caption) {
            return hint;
        }
    }
    return {};
}

void giveCaptionsTheirHints(Element& root) {
    giveHints(root);
}

}  // namespace kt
