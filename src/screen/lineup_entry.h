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

// Enters `lineUp` on a screen in its start state: the fields show it, and the battle takes it
// value by value in the order a user would enter it (enterSetUp), each value that counts ranking
// its side again as the side's input handlers do; the scan panel's fields get what was seen.
// The controls are written without their events. A field holding its start value is left as the
// start screen shows it. Values no control offers fall back as `checkedForScreen` says; the
// returned warnings name them.
std::vector<std::string> enterLineUp(KeltoTicks& calculator, const LineUp& lineUp);

}  // namespace kt
