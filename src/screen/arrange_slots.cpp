#include <algorithm>
#include <string>
#include <utility>

#include "analysis/ranking.h"
#include "analysis/side_predictions.h"
#include "screen/row_handlers.h"

namespace kt {

namespace {

// A pause this long in the typing lets the held rows follow.
constexpr double kTypingPause = 1.5;

}  // namespace

// The numbers follow every keystroke; the rows move under the user's pointer only once the
// editing ends or pauses. In a run the rows always stand at their ranks.
void arrangeSide(ScreenContext& ctx, Side s) {
    const HandlerScope scope(ctx);
    ScreenState& screen = ctx.screen;
    screen.ranking(s) = rankSide(ctx.battle, s);
    if (!ctx.battle.running && rowFieldEditing(ctx)) {
        screen.rowsHeld[index(s)] = true;
        screen.heldRowsFollowAt = ctx.platform.clock.now() + kTypingPause;
        ctx.platform.clock.callLater(kArrangeRowsAfterTyping, kTypingPause);
    } else {
        placeRows(ctx, s);
    }
    if (s == Side::Enemy) {
        return;
    }
    SidePredictions predictions = predictPlayerSide(ctx.battle);
    AnalysisResults& analysis = ctx.analysis;
    analysis.leadReductionTicks = predictions.leadReductionTicks;
    analysis.minRequiredCombatSpeed = predictions.minRequiredCombatSpeed;
    analysis.runeSpeedRequired = predictions.runeSpeedRequired;
    for (std::string& line : predictions.lines) {
        ctx.platform.log.line(std::move(line));
    }
}

// A later keystroke put the pause off: its own call comes then.
void arrangeRowsAfterTyping(ScreenContext& ctx) {
    if (ctx.platform.clock.now() >= ctx.screen.heldRowsFollowAt) {
        placeHeldRows(ctx);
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
