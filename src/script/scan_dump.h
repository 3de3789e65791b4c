#pragma once

#include "model/battle.h"
#include "script/json_writer.h"

namespace kt {

// The dump's "scan" member, one object per enemy slot with a sighting: the slot, what was seen
// (a percentage or "first"), the fitting combat speeds and rune speeds (plain and with Swift) as
// [lo, hi] pairs (hi null for "and every faster one"), and the reason when something does not
// fit (empty otherwise). Writes nothing when no sighting is entered.
void writeScanMember(JsonWriter& w, const Battle& battle);

}  // namespace kt
