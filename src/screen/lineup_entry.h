#pragma once

#include <string>
#include <vector>

#include "model/lineup.h"

namespace kt {

class KeltoTicks;

// The set-up the screen holds now, as a saved line-up keeps it.
LineUp lineUpOf(KeltoTicks& calculator);

// The set-up as the copied line gives it: a rune speed field that shows a text it does not count
// gives the whole number it still counts for.
LineUp lineUpToCopy(KeltoTicks& calculator);

// Enters `lineUp` on a screen in its start state the way a user would, in this order: player
// slots A-D, enemy slots A-D (each its monster, rune speed, swift set), the player's and then the
// enemy's settings (leader percentage, leader switch, tower, durations, surge and purge values),
// the mode, and last what was seen of the enemy's bars (the scan panel's fields). Every control
// is set through its own change event, so its handler runs; a selector that already shows the
// wanted option runs its handler as if picked again, and a duration or value field is left as it
// shows when the line-up holds its start value. Values no control offers fall back as
// `checkedForScreen` says; the returned warnings name them.
std::vector<std::string> enterLineUp(KeltoTicks& calculator, const LineUp& lineUp);

}  // namespace kt
