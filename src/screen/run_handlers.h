#pragma once

#include "screen/screen_context.h"

namespace kt {

// The screen's start and the run buttons.

// Finds the control groups by their markers and hides the ones that start hidden (screen start).
void collectMarkedGroups(ScreenContext& ctx);
// The side settings' start values in their selectors and fields (screen start).
void showSideStartValues(ScreenContext& ctx);

// Start (StartCalc): enters the run phase; nothing happens during a run.
void startCalculation(ScreenContext& ctx);
// Restart (RestartCalc): back to setting up, the bars as they were; nothing happens while setting
// up.
void restartCalculation(ScreenContext& ctx);

void bindRunControls(ScreenContext& ctx);

}  // namespace kt
