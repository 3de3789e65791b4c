#pragma once

#include "analysis/tune_range.h"
#include "model/battle.h"
#include "script/json_writer.h"

namespace kt {

// The dump's "tune" member: the opponent the marks are for, ranks 2-4 against both opponents
// (marks for the rune speeds typed in `battle`), and unit 1 against the entered enemy.
void writeTune(JsonWriter& w, const TuneRanges& tune, TuneOpponent opponent, const Battle& battle);

}  // namespace kt
