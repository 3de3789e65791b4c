#pragma once

#include <string>

#include "analysis/timeline_entry.h"

namespace kt {

// One turn of the timeline in words, as a chip's details show it: "tick 7: Tiana's bar 104.58;
// next was enemy Eshir at 98.47, 6.11 behind; Tiana's skill adds 30 to your team".
std::string timelineWords(const TimelineEntry& entry);

}  // namespace kt
