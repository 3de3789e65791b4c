#include <algorithm>
#include <string>
#include <utility>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "kelto_ticks.h"

namespace kt {

namespace {

// A pause this long in the typing lets the held rows follow.
constexpr double kTypingPause = 1.5;

}  // namespace

// The numbers follow every keystroke; the rows move under the user's pointer only once the
// editing ends or pauses. In a run the rows always stand at their ranks.
void KeltoTicks::ArrangeSlots(Side s) {
    const HandlerScope scope(*this);
    screen.ranking(s) = rankSide(battle, s);
    if (!battle.running && rowFieldEditing()) {
        screen.rowsHeld[index(s)] = true;
        screen.heldRowsFollowAt = platform_.clock.now() + kTypingPause;
        platform_.clock.callLater("ArrangeRowsAfterTyping", kTypingPause);
    } else {
        placeRows(s);
    }
    if (s == Side::Enemy) {
        return;
    }
    SidePredictions predictions = predictPlayerSide(battle);
    leadReductionTicks = predictions.leadReductionTicks;
    minRequiredCombatSpeed = predictions.minRequiredCombatSpeed;
    runeSpeedRequired = predictions.runeSpeedRequired;
    for (std::string& line : predictions.lines) {
        platform_.log.line(std::move(line));
    }
}

// A later keystroke put the pause off: its own call comes then.
void KeltoTicks::ArrangeRowsAfterTyping() {
    if (platform_.clock.now() >= screen.heldRowsFollowAt) {
        placeHeldRows();
    }
}

bool KeltoTicks::rowFieldEditing() const {
    const TextInput* editing = platform_.tree.focused();
    return editing != nullptr &&
           std::any_of(controls_.slots.begin(), controls_.slots.end(), [&](const SlotControls& c) {
               return editing == c.runeSpeedInput || editing == c.searchBox;
           });
}

void KeltoTicks::placeRows(Side s) {
    screen.rowPlaces[index(s)] = rankOfSlots(screen.ranking(s), s);
    screen.rowsHeld[index(s)] = false;
}

void KeltoTicks::placeHeldRows() {
    if (!screen.rowsHeld[0] && !screen.rowsHeld[1]) {
        return;
    }
    const HandlerScope scope(*this);
    for (Side s : kBothSides) {
        if (screen.rowsHeld[index(s)]) {
            placeRows(s);
        }
    }
}

}  // namespace kt
