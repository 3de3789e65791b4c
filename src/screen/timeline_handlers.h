#pragma once

#include "screen/screen_context.h"

namespace kt {

// The turn-order strip's own options (its length, Skills and the lanes view) change what it looks
// ahead at: the next frame looks again.
inline void bindTimelineOptions(ScreenContext& ctx) {
    TimelineStripControls& t = ctx.controls.timeline;
    t.length->onValueChanged = [&ctx] { ctx.nesting.lookAheadDue = true; };
    t.playSkills->onChanged = [&ctx](bool) { ctx.nesting.lookAheadDue = true; };
    t.lanesView->onChanged = [&ctx](bool) { ctx.nesting.lookAheadDue = true; };
}

}  // namespace kt
