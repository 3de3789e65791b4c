#pragma once

#include "platform/browser.h"
#include "screen/calculator_session.h"
#include "system/system_services.h"

namespace kt {

// The services of a screen session from the deployment's real pieces, as both executables wire
// them: they point into `system` and are valid while it lives. The first call carries the
// settings' warnings that SystemServices::open collected.
SessionServices sessionServicesOf(SystemServices& system, BrowserOpener* browser = nullptr);

}  // namespace kt
