#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ManualTicks() {}

void KeltoTicks::ManualTurns() {}

void KeltoTicks::CheckWhosTurnItIS() {}

void KeltoTicks::CalcCurrntMaxBar() {}

}  // namespace kt
