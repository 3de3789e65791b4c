#include "screen/calculator_session.h"

namespace kt {

CalculatorSession::CalculatorSession(SessionServices services)
    : services_(std::move(services)),
      screen_(buildScreen()),
      loop_(keyboard_),
      calculator_(screen_->controls,
                  Platform{screen_->tree, clock_, keyboard_, log_, services_.browser},
                  services_.links),
      contactForm_(log_, services_.text, services_.images, services_.mailer),
      contactFormStarter_(screen_->tree, *screen_->controls.easyContactForm, contactForm_),
      numberFieldMarks_(screen_->tree, screen_->controls),
      arrangement_(*screen_),
      speedScanControls_(buildSpeedScanPanel(screen_->tree)),
      speedScan_(speedScanControls_, calculator_) {
    arrangeSpeedScanPanel(arrangement_);
    clock_.setInvoker([this](const std::string& method) { calculator_.invokeByName(method); });
    loop_.add(calculator_);
    setUpContactForm(contactForm_, findContactFormControls(screen_->tree));
    contactForm_.ShowCountryFlags = services_.images != nullptr;
    contactForm_.applySettings(services_.feedback);
    // The form never collects a message that cannot be sent.
    const bool feedbackReady = contactForm_.canSend();
    screen_->controls.contactFormButton->setInteractive(feedbackReady);
    screen_->controls.contactFormUnavailable->setShown(!feedbackReady);
    for (auto& warning : services_.startupWarnings) {
        log_.warning(std::move(warning));
    }
    services_.startupWarnings.clear();
}

void CalculatorSession::start() {
    if (started_) {
        return;
    }
    // Set before the calls, so a nested start returns at once.
    started_ = true;
    calculator_.screenStart();
    calculator_.offerLinks();
}

void CalculatorSession::startOver() {
    clock_.startOver();
    keyboard_ = Keyboard{};
    calculator_.startOver();
    speedScan_.startOver();
}

void CalculatorSession::frame() {
    loop_.runFrame();
}

}  // namespace kt
