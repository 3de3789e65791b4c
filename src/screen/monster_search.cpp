#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::MonSearch(SlotId) {}

void KeltoTicks::MonSearchInject(SlotId) {}

void KeltoTicks::MonSearchClear(SlotId) {}

void KeltoTicks::searchButton(SlotId) {}

void KeltoTicks::turnOffSearchBox(SlotId) {}

void KeltoTicks::closeIdleSearchBoxes() {}

}  // namespace kt
