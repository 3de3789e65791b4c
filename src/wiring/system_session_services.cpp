#include "wiring/system_session_services.h"

namespace kt {

SessionServices sessionServicesOf(SystemServices& system, BrowserOpener* browser) {
    SessionServices s;
    s.browser = browser;
    s.images = &system.flags();
    s.mailer = &system.mailer();
    s.text = &system.text();
    s.links = system.settings().links;
    s.feedback = system.settings().feedback;
    s.startupWarnings = system.takeStartupWarnings();
    return s;
}

}  // namespace kt
