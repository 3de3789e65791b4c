#include "system/system_services.h"

namespace kt {

SystemServices::SystemServices(const std::optional<std::string>& settingsFile, Log& log)
    : settings_(readDeploymentSettings(settingsFile, log)), flags_(systemFlagFolder()) {}

SessionServices SystemServices::sessionServices(BrowserOpener* browser) {
    SessionServices s;
    s.browser = browser;
    s.images = &flags_;
    s.mailer = &mailer_;
    s.text = &text_;
    s.links = settings_.links;
    s.feedback = settings_.feedback;
    return s;
}

}  // namespace kt
