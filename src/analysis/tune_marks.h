#pragma once

#include <string>

#include "analysis/tune_range.h"

namespace kt {

// The mark for the rune speed typed now: "✓" inside the span, "✓ below the gap" in the working
// values under a gap, "3 short" below the nearest working value, "2 too fast" above the span;
// empty when no rune speed works.
std::string tuneMark(const TuneRange& range, float typedRune);

// Whether the rune speed typed now works: inside the span or in the working values under a gap.
bool typedRuneWorks(const TuneRange& range, float typedRune);

// "53–58", or "53" when the span holds one value.
std::string spanText(const RuneSpan& span);

}  // namespace kt
