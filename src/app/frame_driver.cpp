#include "app/frame_driver.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "screen/calculator_session.h"

namespace kt {

namespace {

// A frame that comes late (the window was dragged, the machine slept) counts as this long at
// most, so that one frame never runs a pile of stale delayed calls out of order with input.
constexpr double kLongestFrameSeconds = 0.25;

double displayRate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen != nullptr ? screen->refreshRate() : 0;
    return rate >= 1 ? rate : 60;
}

}  // namespace

FrameDriver::FrameDriver(CalculatorSession& session, QObject* parent)
    : QObject(parent), session_(&session) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    session_->tree().addListener(this);
}

FrameDriver::~FrameDriver() {
    releaseSession();
}

void FrameDriver::releaseSession() {
    if (session_ != nullptr) {
        session_->tree().removeListener(this);
        session_ = nullptr;
    }
}

void FrameDriver::setSession(CalculatorSession& session) {
    releaseSession();
    session_ = &session;
    session_->tree().addListener(this);
    changed_ = true;
    barsMoved_ = true;
    if (enabled_) {
        runFirstFrame();
    }
}

void FrameDriver::start(double framesPerSecond) {
    const double rate = framesPerSecond > 0 ? framesPerSecond : displayRate();
    timer_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
    enabled_ = true;
    changed_ = true;
    barsMoved_ = true;
    runFirstFrame();
}

void FrameDriver::runFirstFrame() {
    timer_.stop();
    runFrame(0);
    sinceLastFrame_.start();
    if (needsFrames()) {
        timer_.start();
    }
}

void FrameDriver::stop() {
    enabled_ = false;
    timer_.stop();
}

void FrameDriver::wake() {
    if (!enabled_ || timer_.isActive()) {
        return;
    }
    // The time asleep passed with nothing pending, so the first frame counts from now.
    sinceLastFrame_.start();
    timer_.start();
}

void FrameDriver::answerInput() {
    if (!enabled_ || inFrame_ || answerQueued_) {
        return;
    }
    answerQueued_ = true;
    // Queued, so that it runs once the input event has done its work; a repaint is posted at a
    // lower priority, so this frame comes first and its changes join that repaint.
    QMetaObject::invokeMethod(
        this,
        [this] {
            answerQueued_ = false;
            if (!enabled_ || session_ == nullptr) {
                return;
            }
            tick();
            // The next frame, if one is needed, comes a full interval after this one.
            if (timer_.isActive()) {
                timer_.start();
            }
        },
        Qt::QueuedConnection);
}

void FrameDriver::tick() {
    const double elapsed = static_cast<double>(sinceLastFrame_.restart()) / 1000.0;
    runFrame(std::min(elapsed, kLongestFrameSeconds));
    if (!needsFrames()) {
        timer_.stop();
    }
}

std::array<float, kSlotCount> FrameDriver::bars() {
    std::array<float, kSlotCount> values{};
    for (std::size_t i = 0; i < kAllSlots.size(); ++i) {
        values[i] = session_->calculator().slot(kAllSlots[i]).speedbar;
    }
    return values;
}

void FrameDriver::runFrame(double elapsedSeconds) {
    changed_ = false;
    inFrame_ = true;
    const std::array<float, kSlotCount> barsBefore = bars();
    session_->clock().advance(std::max(0.0, elapsedSeconds));
    session_->frame();
    barsMoved_ = bars() != barsBefore;
    inFrame_ = false;
    if (afterFrame_) {
        afterFrame_();
    }
    // The window shows no diagnostics; they went to the log's sink as they were written.
    session_->log().takeLines();
    session_->log().takeWarnings();
}

bool FrameDriver::needsFrames() {
    KeltoTicks& calculator = session_->calculator();
    // A start-up run whose bars stand still (a team without speed) waits for input.
    const bool startupRun =
        calculator.battle.running && !calculator.battle.maxCalcCompleted && barsMoved_;
    return changed_ || startupRun || session_->clock().pending() > 0 || !heldKeys_.empty();
}

void FrameDriver::keyPressed(int key) {
    heldKeys_.insert(key);
    wake();
    answerInput();
}

void FrameDriver::keyReleased(int key) {
    heldKeys_.erase(key);
    changed_ = true;
    wake();
    answerInput();
}

void FrameDriver::releaseAllKeys() {
    if (!heldKeys_.empty()) {
        heldKeys_.clear();
        changed_ = true;
        wake();
    }
}

void FrameDriver::screenChanged() {
    changed_ = true;
    wake();
    // A change between frames came from input (or from code outside the frame): answered at once.
    answerInput();
}

void FrameDriver::elementChanged(Element&, Aspect) {
    screenChanged();
}

void FrameDriver::elementAdded(Element&) {
    screenChanged();
}

void FrameDriver::elementRemoving(Element&) {
    screenChanged();
}

}  // namespace kt
