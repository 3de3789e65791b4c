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
}

void FrameDriver::start(double framesPerSecond) {
    const double rate = framesPerSecond > 0 ? framesPerSecond : displayRate();
    timer_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
    sinceLastFrame_.start();
    timer_.start();
}

void FrameDriver::stop() {
    timer_.stop();
}

void FrameDriver::tick() {
    const double elapsed = static_cast<double>(sinceLastFrame_.restart()) / 1000.0;
    runFrame(std::min(elapsed, kLongestFrameSeconds));
}

void FrameDriver::runFrame(double elapsedSeconds) {
    session_->clock().advance(std::max(0.0, elapsedSeconds));
    session_->frame();
    // The window shows no diagnostics; they went to the log's sink as they were written.
    session_->log().takeLines();
    session_->log().takeWarnings();
}

}  // namespace kt
