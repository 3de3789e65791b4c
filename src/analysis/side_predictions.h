#pragma once

#include <array>

#include "analysis/diagnostic_line.h"
#include "model/battle.h"

namespace kt {

// What the player side's ranking predicts: unit 1's own reduction (leadReductionTicks), and for
// units 2, 3 and 4 (at positions 0, 1 and 2) the lowest combat speed that keeps the rank and the
// rune speed that gives it, with every diagnostic line in the order it is written.
struct SidePredictions {
    float leadReductionTicks = 0;
    std::array<float, 3> minRequiredCombatSpeed{};
    std::array<float, 3> runeSpeedRequired{};
    DiagnosticLines lines;
};

// From the player side's ranking over the battle as it stands.
SidePredictions predictPlayerSide(const Battle& battle);

}  // namespace kt
