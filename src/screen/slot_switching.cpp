#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ArrangeSlotsManualyClicks(Side, bool) {}

void KeltoTicks::ArrangeSlotsManualyClicksTargetManager(Side) {}

void KeltoTicks::SlotManualInjectTarget(SlotId) {}

void KeltoTicks::SwitchInjectBack(Side) {}

}  // namespace kt
