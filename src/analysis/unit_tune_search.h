#pragma once

#include "analysis/opening.h"
#include "analysis/tune_range.h"

namespace kt {

// The tune range of the unit at `rank` (2, 3 or 4) in `order`, against the opponent that
// `started` was started with: the rune speeds between the one where it would drop behind the
// unit ranked below and the one where it would pass the unit ranked ahead, played from the end
// of the start-up run, and what they make of the opening.
TuneRange searchUnitRange(const StartedBattle& started, const RankedSlots& order, int rank);

}  // namespace kt
