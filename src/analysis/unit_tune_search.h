#pragma once

#include "analysis/opening.h"
#include "analysis/tune_range.h"

namespace kt {

// The tune range of the unit at `rank` (2, 3 or 4) in `order`, against the opponent that
// `started` was started with: the rune speeds between the one where it would drop behind the
// unit ranked below and the one where it would pass the unit ranked ahead, played from the end
// of the start-up run, and what they make of the opening.
TuneRange searchUnitRange(const StartedBattle& started, const RankedSlots& order, int rank);

// The opening from the end of the start-up run with the unit at `rank` at another rune speed.
// Its speed does not change the start-up run, which unit 1 (or a faster enemy) ends, so only
// its own bar is filled again, tick by tick as the run fills it.
OpeningPlay playOpeningAtRune(const StartedBattle& started, const RankedSlots& order, int rank,
                              int rune, SkillUse skills = kEverySkill);

}  // namespace kt
