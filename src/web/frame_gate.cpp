#include "web/frame_gate.h"

#include <algorithm>

#include "screen/calculator_session.h"
#include "web/change_journal.h"

namespace kt {

namespace {

constexpr double kLongestFrameSeconds = 0.25;

}  // namespace

std::array<float, kSlotCount> FrameGate::bars() const {
    std::array<float, kSlotCount> values{};
    for (std::size_t i = 0; i < kAllSlots.size(); ++i) {
        values[i] = session_->calculator().slot(kAllSlots[i]).speedbar;
    }
    return values;
}

void FrameGate::runFrame(double elapsedSeconds) {
    inputEvent_ = false;
    journal_.clearTouched();
    const std::array<float, kSlotCount> before = bars();
    session_->clock().advance(std::clamp(elapsedSeconds, 0.0, kLongestFrameSeconds));
    session_->frame();
    barsMoved_ = bars() != before;
}

bool FrameGate::needsFrames() const {
    KeltoTicks& calculator = session_->calculator();
    // A start-up run whose bars stand still (a team without speed) waits for input.
    const bool startupRun =
        calculator.battle.running && !calculator.battle.maxCalcCompleted && barsMoved_;
    return journal_.touched() || inputEvent_ || startupRun || session_->clock().pending() > 0 ||
           !heldKeys_.empty();
}

void FrameGate::keyReleased(const std::string& key) {
    heldKeys_.erase(key);
    inputEvent_ = true;
}

void FrameGate::releaseAllKeys() {
    if (!heldKeys_.empty()) {
        heldKeys_.clear();
        inputEvent_ = true;
    }
}

}  // namespace kt
