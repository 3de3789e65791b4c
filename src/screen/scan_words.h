#pragma once

#include <optional>
#include <string>

#include "analysis/speed_scan.h"

namespace kt {

// A scan's result as the panel says it: "combat speed 231–234 · rune 98–101 (or 90–93 with
// Swift)", or why no speed fits.
std::string scanWords(const EnemyScan& scan);

// The rune speed Use types: the highest that fits (the fastest the enemy can be), or for an
// enemy that moved first the least; none when no rune speed fits.
std::optional<int> runeToUse(const EnemyScan& scan, bool swift);

}  // namespace kt
