#pragma once

#include <string>

#include "analysis/timeline_entry.h"
#include "script/json_writer.h"

namespace kt {

// The dump's "timeline" (one object per entry) and "timelineLimitReached" members.
void writeTimelineMembers(JsonWriter& w, const Timeline& timeline);

// An effect as a short text: "surge 30 to player team", "cut 15 from enemy A, C",
// "buff 2 turns to player team", "slow 1 turn to enemy B".
std::string effectText(const TimelineEffect& effect);

}  // namespace kt
