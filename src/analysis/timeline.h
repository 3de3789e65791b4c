#pragma once

#include "analysis/timeline_entry.h"
#include "model/battle.h"

namespace kt {

// The next turns, played forward on a copy of the battle by the run's own rules:
// - in the set-up phase, and while the start-up run is under way, what Start does: start-up
//   ticks until a bar reaches 100, then the turns that add one turn gives;
// - in a run, entry 0 is the unit whose turn it is now and the entry of turn k the unit ready
//   after k presses of add one turn (with no unit ready now, the list starts at turn 1).
// With skills played, a unit whose monster has a skill plays it on its turn as its skill button
// does. The list ends early, marked, when the whole look-ahead would pass kTimelineTickBound
// ticks or a turn ends with no unit ready.
Timeline lookAhead(const Battle& battle, const TimelineOptions& options);

}  // namespace kt
