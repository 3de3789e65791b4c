#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::CalculatingVaiableB() {}

void KeltoTicks::SpeedPredictionForUnit(int) {}

void KeltoTicks::PredictionNoRoundUP(int) {}

void KeltoTicks::PredictionWithRoundUP(int) {}

void KeltoTicks::RuneRequiredTextOutPut(int) {}

}  // namespace kt
