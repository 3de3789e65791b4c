#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ATBSurge(SlotId, bool) {}

void KeltoTicks::ATBPurge(SlotId, bool) {}

void KeltoTicks::ATBSurgeInputFunction(Side) {}

void KeltoTicks::ATBPurgeInputFunction(Side) {}

void KeltoTicks::surge() {}

void KeltoTicks::purge() {}

}  // namespace kt
