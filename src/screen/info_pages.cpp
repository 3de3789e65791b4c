#include "kelto_ticks.h"

namespace kt {

void KeltoTicks::InfoPageMainFunction() {}

void KeltoTicks::WhichInfoPages(int) {}

void KeltoTicks::CloseInfoPages() {}

void KeltoTicks::OpenLink(Link) {}

void KeltoTicks::ContactForm() {}

}  // namespace kt
