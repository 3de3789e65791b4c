#pragma once

#include <string>
#include <string_view>

#include "analysis/tune_range.h"

namespace kt {

// The line beside a ranked unit's RUNE NEEDED: its range against the chosen opponent with the
// mark for the rune speed typed now ("vs this enemy 53–58 ✓"), or "not possible" and why.
// Against the formula's enemy, `formulaGap` says why the range starts elsewhere than RUNE
// NEEDED.
std::string tuneLine(const TuneRange& range, TuneOpponent opponent, float typedRune,
                     std::string_view formulaGap = {});

// Unit 1's line: whether it moves first against the entered enemy, and from which rune speed.
std::string unitOneLine(const UnitOneTune& unit1, float typedRune);

}  // namespace kt
