#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kt {

class CalculatorSession;

// Runs the calculator's frames on a timer at the display's refresh rate: each frame first lets
// the clock catch up with real time (delayed calls fall due), then runs the per-frame and late
// updates.
class FrameDriver : public QObject {
  public:
    FrameDriver(CalculatorSession& session, QObject* parent = nullptr);
    // Starts the timer at `framesPerSecond` (the display's rate when 0 or less).
    void start(double framesPerSecond = 0);
    void stop();
    int intervalMs() const { return timer_.interval(); }
    // One frame after `elapsedSeconds` of real time.
    void runFrame(double elapsedSeconds);
    // The screen was replaced by a fresh one (a line-up was loaded).
    void setSession(CalculatorSession& session) { session_ = &session; }

  private:
    void tick();

    CalculatorSession* session_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
};

}  // namespace kt
