#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::SpeedBuff(SlotId, bool) {}

void KeltoTicks::SpeedDebuff(SlotId, bool) {}

void KeltoTicks::SpeedBuffInput(Side) {}

void KeltoTicks::SpeedDebuffInput(Side) {}

void KeltoTicks::applySpeedBuffAndDebuffs() {}

void KeltoTicks::UntickAllBuffsAndDebuffsUI() {}

}  // namespace kt
