#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/battle.h"

namespace kt {

// Ticks and turns over a Battle, without a screen. They make exactly the member changes that
// the screen's add one tick and add one turn make; what the screen shows is drawn afterwards.

// Called after each tick, for work that depends on every tick (the screen places its skill
// holder by the bars of each tick); may be empty.
using TickObserver = std::function<void(Battle&)>;

// A turn ends after at most this many ticks: a unit at combat speed 1 in real-time-arena mode
// needs 6,667 ticks from an empty bar.
inline constexpr int kMaxTicksPerTurn = 250'000;

// Who acts now: the highest bar and, when it is ready, the first slot holding it. Sets the
// turn flags of slots and sides, topBar and actingMonster (the acting
// unit's monster, kNoActingUnit when none is ready).
std::optional<SlotId> whoseTurn(Battle& battle);

// The eight bars in slot order.
std::array<float, kSlotCount> barsOf(const Battle& battle);

// One tick: the ready unit (if any) completes its turn (bar to 0, turn counts, its effects
// count down), pending surges and purges apply, combat speeds are brought up to date, every
// bar advances by combat speed x tick size, the buff and debuff switches turn off keeping
// their counts, and whose turn it is is decided afresh.
void playTick(Battle& battle);

struct TurnOutcome {
    int ticks = 0;                 // ticks played
    std::optional<SlotId> acting;  // the unit ready at the end; none when the turn stalled
    // No unit became ready: no combat speed is positive, the tick bound was reached, the bars
    // stopped moving (which is where running on to the bound would leave them too), or after a
    // tick no bar could reach 100 any more (a gain lost in rounding, the others still or
    // falling), where running on would only move the falling bars further.
    bool stalled = false;
};

// One turn: completes a ready unit's turn, then ticks until a unit is ready.
TurnOutcome playTurn(Battle& battle, const TickObserver& afterEachTick = {});

// The run phase: starting makes the start-up frames advance the bars; restarting empties the
// bars, ends every count and pending effect, turns every effect switch off and zeroes the turn
// counts, then brings combat speeds up to date.
void startRun(Battle& battle);
void restartRun(Battle& battle);

// One frame of the run: until the first unit is ready after a start, each frame advances the
// bars by one tick. Returns true when it did.
bool playStartUpFrame(Battle& battle);

}  // namespace kt
