#pragma once

#include "screen/screen_definition.h"

namespace kt {

// Closes the innermost open thing of the screen, one level per call, as its own close control
// does: the line-ups panel's question (as its No does), the line-ups panel, a feedback result
// screen, the feedback form, the speed scan panel, the help pages, the info menu, a chip's
// details, then an open search box. Returns false when nothing was open.
bool closeInnermost(Screen& screen);

}  // namespace kt
