#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/tune_range.h"
#include "model/battle.h"

namespace kt {

// RUNE NEEDED and the range against the formula's enemy rest on one assumption, one enemy
// exactly as fast as unit 1, but the formula counts ticks by its own rules while the range plays
// the opening out, skills and all. Where the least rune speed that works in the range is not the
// formula's answer, this says why in the player's words, for example "the formula asks 65; 63
// is enough here because Chiwu's skill cuts the enemy's bars". `runeNeeded` is RUNE NEEDED as
// shown. Empty where the two agree, where no rune speed works, or where the answer is no whole
// number.
std::string formulaGapText(const Battle& battle, const UnitTune& unit, std::string_view runeNeeded);

// Fills each ranked unit's formula gap from RUNE NEEDED of units 2, 3 and 4 (positions 0-2).
void explainFormulaGaps(const Battle& battle, const std::array<float, 3>& runeNeeded,
                        TuneRanges& tune);

}  // namespace kt
