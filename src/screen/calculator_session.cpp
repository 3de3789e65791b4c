#include "screen/calculator_session.h"

namespace kt {

CalculatorSession::CalculatorSession(SessionServices services)
    : services_(std::move(services)),
      screen_(buildScreen()),
      loop_(keyboard_),
      calculator_(screen_->controls,
                  Platform{screen_->tree, clock_, keyboard_, log_, services_.browser},
                  services_.links) {
    clock_.setInvoker([this](const std::string& method) { calculator_.invokeByName(method); });
    loop_.add(calculator_);
}

void CalculatorSession::start() {
    if (started_) {
        return;
    }
    started_ = true;
    calculator_.screenStart();
    calculator_.offerLinks();
}

void CalculatorSession::frame() {
    loop_.runFrame();
}

}  // namespace kt
