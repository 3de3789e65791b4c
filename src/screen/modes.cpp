#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::EnemyAutoBuild() {}

void KeltoTicks::EnemyAutoBuildType2() {}

void KeltoTicks::AdvancedSettings() {}

void KeltoTicks::SimpleSettings() {}

void KeltoTicks::RTASwitchToArena() {}

void KeltoTicks::ArenaSwitchToRTA() {}

}  // namespace kt
