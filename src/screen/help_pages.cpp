#include "screen/help_pages.h"

#include <array>

namespace kt {

namespace {

// One entry of the table. Both members point at string literals, which live for the whole run, so
// an entry owns nothing and needs no clean-up. Plain pointers also let the whole table be a
// compile-time constant, which std::string members would not allow for texts of this length.
struct HelpPage {
    // Must not be null, since helpPageTitle builds a std::string from it and that needs a
    // terminated string.
    const char* title;
    // Written as adjacent literals that the compiler joins without adding anything between them,
    // so a piece that ends inside a sentence carries its own trailing space; without it the last
    // word of one piece would run into the first word of the next. Where the source lines wrap has
    // no effect on the text. The only line breaks are the written pairs of newline escapes, each
    // of which starts a new paragraph, and no text ends with one.
    const char* text;
};

constexpr std::array<HelpPage, 10> kPages = {{
    {"Ticks",
     "A fight moves in small steps called ticks. In every tick each unit's attack bar grows by a "
     "share of its combat speed. When a bar reaches 100 the unit takes its turn and its bar "
     "starts again from 0. If several bars pass 100 in the same tick, the highest goes first.\n\n"
     "The tick size is that share. In real-time arena mode a bar grows by 1.5 % of the combat "
     "speed per tick, so a unit at 200 speed gains 3 points a tick. In arena mode it grows by "
     "7 %, so the same unit gains 14 points a tick. Bigger ticks mean fewer steps to a turn, and "
     "two units a few points apart are more likely to land in the same tick.\n\n"
     "Choose the mode with the button at the top before you press Start; it counts at once. "
     "During a run the mode buttons are hidden and the mark at the top names the mode in "
     "force.\n\n"
     "During a run each row shows its attack bar twice. The first gauge fills up to 100. A bar "
     "can pass 100, when a unit gains more in its last tick than it needed or is boosted while "
     "it waits for its turn: the second, yellow gauge shows the part above 100 and is full at "
     "200. The number beside the gauges is the bar itself.\n\n"
     "Two units of one team with exactly the same combat speed move in slot order: A before B, "
     "B before C. In the set-up such units show Swap. Tick Swap on one of them and press Swap "
     "here on the other: the two slots exchange their monsters, rune speeds and swift sets, so "
     "you choose which of them moves first.\n\n"
     "The Turn order strip under the buttons shows who moves next: one chip per turn in the "
     "team's colour, with the monster, its slot letter and a star where it plays its skill. Tap "
     "a chip to see its bar at that tick, who came next and by how much. Pick how many turns it "
     "shows, and switch Skills off to see the turns without skills.\n\n"
     "During a run, Next \u25B6 plays the turns exactly as the strip shows them, one per press: "
     "the unit's skill where its chip has the star, a plain turn otherwise. +1 turn always plays "
     "a plain turn, without the skill."},
    {"Swift sets",
     "A swift set adds a quarter of the monster's base speed to its speed. The rune screen of "
     "your team shows that bonus rounded up to a whole number, and the total rune speed you read "
     "there already contains it. In a fight, however, the exact quarter counts, fractions "
     "included.\n\n"
     "So type the rune speed exactly as your rune screen shows it and tick Swift for units that "
     "wear the set. The calculator takes the rounded bonus back out and counts the exact quarter, "
     "the way a fight does. For base speeds whose quarter is already whole (80, 84, 88 and so on "
     "up to 140) nothing is rounded and the typed value is used as it is.\n\n"
     "This is why ticking Swift often leaves the combat speed as it was: the typed rune speed "
     "already holds the bonus, so Swift only swaps the rounded quarter for the exact one. That "
     "moves the speed by less than one point, and the combat speed, rounded up to a whole "
     "number, changes only when this crosses a whole number. For the base speeds with a whole "
     "quarter it changes nothing at all.\n\n"
     "It is also why two units with the same rune speed on screen can end up one point apart, "
     "and why the suggested rune speeds for a swift unit may look one higher than you expect."},
    {"How accurate is this?",
     "Combat speeds here are worked out the way a fight works them out: base speed plus rune "
     "speed plus the tower and leader bonuses taken from the base speed, then rounded up to a "
     "whole number. Every step uses single-precision arithmetic, rounded step by step in the "
     "same order as in a fight, so the results should match the fight to the point.\n\n"
     "Two things can still make a difference of one point. First, rounding: a value that lands "
     "exactly on a whole number stays there, while one a hair above it is rounded up to the "
     "next, and a swift set's quarter can move a unit across that line. Second, your inputs: a "
     "rune speed read from a screen "
     "that rounds for display, or a bonus set to the wrong percentage, shifts everything after "
     "it.\n\n"
     "Leader and Tower are each team's two bonuses. Tick Leader when the team's leader skill "
     "raises speed and pick its percentage. Tower is the speed bonus of the team's buildings, "
     "0 to 15 %; it starts at 15 %, the full bonus. Both are taken from the base speed alone, "
     "never from the rune speed.\n\n"
     "If a line-up only works by one point, give it a point or two more to be safe."},
    {"Speed prediction",
     "The calculator ranks your team by combat speed: unit 1 is the fastest, unit 4 the "
     "slowest. It then works out how fast units 2, 3 and 4 must be so that, after unit 1 has "
     "moved, they move one right after the other before any enemy that is not faster than "
     "unit 1.\n\n"
     "RUNE NEEDED is the formula's answer for one enemy exactly as fast as your unit 1. It does "
     "not look at the enemy team you entered: to see how your team fares against that one, read "
     "the line beside it, or press Start and step through the run.\n\n"
     "It counts the ticks such an enemy needs, takes a few off by fixed rules for the attack-bar "
     "boosts, attack-bar cuts and speed buffs that your first units' skills bring, and finds the "
     "lowest speed that still gets each unit there in time. It does not play out what the skills "
     "do to the bars, turn by turn.\n\n"
     "The three results beside units 2, 3 and 4 are rune speeds: the rune speed to put on that "
     "unit, with its own swift set, tower and leader bonus counted. Read each as the least you "
     "need; more is fine as long as the unit stays slower than the one ranked ahead of it. A "
     "result of 0 means the unit needs no rune speed at all, or that the team is not filled in "
     "yet.\n\n"
     "RUNE NEEDED is a formula and never looks at the enemy you entered. The line next to each "
     "unit checks the opening by playing it: the run starts, unit 1 moves, then units 2, 3 and "
     "4, each using its skill as its skill button does, with no enemy turn in between. The "
     "line gives every rune speed for that unit, the others as you typed them, that keeps this "
     "order, for example \"vs this enemy 53–58\". The top of the range is where the unit would "
     "pass the unit ranked ahead of it; of two equally fast units the one in the earlier slot "
     "ranks first.\n\n"
     "There are two enemies to check against. \"This enemy\" is the team you entered, with its "
     "leader, tower and swift sets. \"Formula enemy\" is what RUNE NEEDED assumes: one enemy "
     "exactly as fast as your unit 1, with your own tower and leader bonus, and three that "
     "never move. The switch under the Start button chooses which of the two the lines show.\n\n"
     "Against the formula enemy the range and RUNE NEEDED rest on the same enemy, yet they can "
     "differ: the range is the opening played out, skills included. Where they differ, the line "
     "says why, for example \"the formula asks 65; 63 is enough here because Chiwu's skill cuts "
     "the enemy's bars\", or that a lower rune speed would rank the unit behind the one below "
     "it.\n\n"
     "A ✓ means the rune speed you typed is inside the range; \"3 short\" or \"2 too fast\" "
     "says how far outside it is. \"Not possible\" comes with the reason, for example an enemy "
     "that moves before any speed of yours can, or a later unit that is too slow. When lower "
     "values work again below a gap, the line names them too. Unit 1's line says whether it "
     "moves before the entered enemy, and the least rune speed with which it does."},
    {"Accuracy and resistance",
     "In a fight an effect does not always land. An attack-bar cut or a slow can miss, or the "
     "target can resist it.\n\n"
     "The calculator does not roll for any of this. When you mark a cut or a slow during a run, "
     "it lands every time, and the speed predictions count every cut your units' skills bring as "
     "if it had landed.\n\n"
     "Plan for the case where it does not: check what happens without the cut, with the "
     "effect toggles during a run, and leave your units enough speed that the turn order still "
     "holds when an effect fails."},
    {"Copying your team",
     "The two mirror buttons copy your team to the enemy side: each enemy slot gets the same "
     "monster, the same swift set and the same rune speed as your slot with the same letter. "
     "\"Mirror, 1 slower\" gives every enemy copy one point less rune speed; \"Mirror, equal\" "
     "gives it the same rune speed.\n\n"
     "Use it to test a line-up against itself, for example to see whether your opener still "
     "moves first against a copy that is just a bit slower.\n\n"
     "Only monsters, swift sets and rune speeds are copied. Set the enemy's leader and tower "
     "bonus yourself. A slot whose rune speed field is empty keeps the enemy value of the last "
     "copy, and if one of your rune speeds is not a whole number, no rune speed is copied."},
    {"Effects during a run",
     "After you press Start, the Effects button opens the advanced settings. Each unit gets four "
     "toggles: Surge (an attack-bar boost), Purge (an attack-bar cut), Buff (30 % more speed) "
     "and Slow (30 % less speed). Each side has fields for how many turns a buff and a slow last "
     "and how many points a boost and a cut move the bar.\n\n"
     "Mark what the acting unit's turn does, then add a tick or a turn: the boosts and cuts land "
     "as that turn ends, and buffs and slows count down with the unit's own turns. When a unit "
     "whose skill moves attack bars is acting, a skill button appears beside it; it sets the "
     "toggles for you with the skill's own amounts and moves on to the next turn. Your fields "
     "keep what you typed: a mark you make later uses your values.\n\n"
     "Hide effects closes the panel again. Closing it clears nothing: marked effects and "
     "remaining turns stay as they are."},
    {"Fights against the computer",
     "Fights against computer-controlled opponents work like any other fight: the bars, ticks and "
     "turn order are the same. What changes is the mode and the set-up.\n\n"
     "Fights against the computer use arena mode: switch to it with the button at the top "
     "before you press Start. Enter the opposing team on the enemy side and set its leader and "
     "tower bonus to what it really has, which is often none. Then use the predictions as usual "
     "to tune your own team.\n\n"
     "Step through a run turn by turn to see who moves when once the opponents' boosts, cuts "
     "and slows land, and remember that their effects can miss or be resisted too."},
    {"Getting started",
     "1. Pick your four monsters in your team: choose a name from a row's list, or press "
     "Find and type part of a name.\n\n"
     "2. Type each unit's rune speed exactly as your rune screen shows it, and tick Swift for "
     "the units that wear a swift set.\n\n"
     "3. Set the team's bonuses: tick Leader and pick its percentage when your leader skill "
     "raises speed, and pick your Tower bonus (it starts at 15 %).\n\n"
     "4. Read the results. SPEED is each unit's combat speed, and the rows sort themselves "
     "fastest first. RUNE NEEDED beside units 2, 3 and 4 is the rune speed each needs to move "
     "right after unit 1.\n\n"
     "5. To watch a fight, enter the enemy team, or copy yours with a Mirror button, "
     "choose the mode at the top and press Start. Step with +1 tick and +1 turn, and mark "
     "boosts, cuts, buffs and slows under Effects. Restart takes you back to the set-up.\n\n"
     "Hold the pointer over a caption to see what its value is. Tab moves to the next field, "
     "Escape closes what is open."},
    {"Reading the enemy's speed",
     "Nobody tells you the enemy's rune speeds, but the fight shows them. Enter both teams as "
     "far as you know them, then watch the moment your fastest unit, unit 1, takes its first "
     "turn: each enemy's attack bar has filled part of the way. Press Scan in the enemy team's "
     "header and type, for each enemy, the percentage its bar shows then (0 to 99), or tick "
     "Moved first for an enemy that took a turn before your unit 1.\n\n"
     "The calculator plays the start of the fight at every combat speed the enemy could have, "
     "with the mode, the tick size and the rounding of the fight, and lists the combat speeds "
     "whose bar shows exactly what you saw, then the rune speeds that give them for that monster "
     "with its team's tower and leader bonus, without and with a swift set. For an enemy that "
     "moved first it gives the least speed that does so; every faster one does too.\n\n"
     "Why a range and not a number: the bar shows whole percentages, and your unit 1 moves after "
     "a whole number of ticks, so a few neighbouring speeds fill the bar to the same percentage. "
     "A faster unit 1 means fewer ticks and a wider range. When no speed fits, the panel says "
     "why: a percentage that falls between two speeds' bars, or a monster that is faster even "
     "without runes.\n\n"
     "Use types the highest rune speed that fits, the fastest the enemy can be, into its rune "
     "field (Use with Swift ticks Swift too), and everything follows as after any edit. Each "
     "enemy is read with the others as entered, so enter the ones you are sure of first. An "
     "enemy that used a skill before your unit 1 moved can make the reading wrong. What you saw "
     "stays with the set-up: Restart keeps it and Teams saves it."},
}};

}  // namespace

// Returns a new string on each call, built from the table's literal, so the caller may keep or
// alter it freely. A number outside 0 to 8 yields an empty string instead of an error; as no page
// has an empty title, that result tells an unknown page from a real one.
std::string helpPageTitle(int page) {
    // Both ends are tested before the cast, because operator[] on the array need not check its
    // index: page -1 turned into std::size_t would be a huge index, and page 9 would be one past
    // the last entry. The size is cast to int so that the comparison stays between signed numbers.
    // The limit comes from the table itself, so an added page can be reached without a change
    // here.
    return page >= 0 && page < static_cast<int>(kPages.size())
               ? kPages[static_cast<std::size_t>(page)].title
               : "";
}

// Works as helpPageTitle does, on the other member. The text comes back whole, with its paragraph
// breaks still in it as pairs of newline characters, so whoever shows it has to keep them for the
// paragraphs to stay apart.
std::string helpPageText(int page) {
    // This condition has to stay the same as the one in helpPageTitle; if they differed, a page
    // number could give a heading with no text below it, or the reverse. With nine pages, 8 passes
    // as 8 < 9, and 9 falls through to the empty string. Both branches give a const char*, and the
    // std::string is made from whichever was chosen.
    return page >= 0 && page < static_cast<int>(kPages.size())
               ? kPages[static_cast<std::size_t>(page)].text
               : "";
}

}  // namespace kt
