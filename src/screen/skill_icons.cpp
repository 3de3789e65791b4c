#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::ShowAndHideSkills() {}

void KeltoTicks::ArrangeSpellsLocation() {}

}  // namespace kt
