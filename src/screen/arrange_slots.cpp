#include <algorithm>
#include <string>
#include <utility>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "kelto_ticks.h"
#include "screen/row_handlers.h"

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
    if (!battle.running && rowFieldEditing(context_)) {
        screen.rowsHeld[index(s)] = true;
        screen.heldRowsFollowAt = platform_.clock.now() + kTypingPause;
        platform_.clock.callLater("ArrangeRowsAfterTyping", kTypingPause);
    } else {
        placeRows(context_, s);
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
        placeHeldRows(context_);
    }
}

bool rowFieldEditing(const ScreenContext& ctx) {
    const TextInput* editing = ctx.platform.tree.focused();
    const auto& slots = ctx.controls.slots;
    return editing != nullptr &&
           std::any_of(slots.begin(), slots.end(), [&](const SlotControls& c) {
               return editing == c.runeSpeedInput || editing == c.searchBox;
           });
}

void placeRows(ScreenContext& ctx, Side s) {
    ctx.screen.rowPlaces[index(s)] = rankOfSlots(ctx.screen.ranking(s), s);
    ctx.screen.rowsHeld[index(s)] = false;
}

void placeHeldRows(ScreenContext& ctx) {
    if (!ctx.screen.rowsHeld[0] && !ctx.screen.rowsHeld[1]) {
        return;
    }
    const HandlerScope scope(ctx);
    for (Side s : kBothSides) {
        if (ctx.screen.rowsHeld[index(s)]) {
            placeRows(ctx, s);
        }
    }
}

}  // namespace kt
