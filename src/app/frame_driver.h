#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <set>

#include "model/slot_id.h"
#include "platform/element_tree.h"

namespace kt {

class CalculatorSession;

// Runs the calculator's frames on a timer at the display's refresh rate, but only while
// something needs frames: each frame first lets the clock catch up with real time (delayed
// calls fall due), then runs the per-frame and late updates. Frames are needed while the
// start-up run advances the bars, while a delayed call is pending, while a key is held, and
// for one frame after anything on the screen changed (a handler ran, a frame moved something).
// Otherwise the timer is off and the window sleeps until input arrives.
//
// The screen never shows a state that a frame has yet to finish: starting runs the first frame
// at once, before the window is first painted, and input (a key, a click, a paste: anything
// that changes the screen between frames) gets its frame as soon as the input event is over,
// ahead of the repaint it caused, rather than at the timer's next tick.
class FrameDriver : public QObject, public ChangeListener {
  public:
    FrameDriver(CalculatorSession& session, QObject* parent = nullptr);
    ~FrameDriver() override;
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Lets the driver run frames on its own at `framesPerSecond` (the display's rate when 0 or
    // less), starting with one run before this returns.
    void start(double framesPerSecond = 0);
    // Runs no more frames on its own until started again (tests drive frames by hand).
    void stop();
    int intervalMs() const { return timer_.interval(); }
    // True while the timer runs.
    bool ticking() const { return timer_.isActive(); }
    // One frame after `elapsedSeconds` of real time.
    void runFrame(double elapsedSeconds);
    // Called after every frame, once its changes are in the tree: the front end finishes what
    // it defers until the tree is at rest (placing elements the frame added).
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // To replace the screen (a line-up is loaded): let go of the old one while it still lives,
    // then take the fresh one. No frame runs in between.
    void releaseSession();
    void setSession(CalculatorSession& session);

    // Keys as the window sees them, auto-repeat left out: frames run while one is held, and
    // once more after its release so that the frame sees it.
    void keyPressed(int key);
    void keyReleased(int key);
    // The window lost the keyboard: no key is held any more.
    void releaseAllKeys();

    // ChangeListener
    void elementChanged(Element& element, Aspect aspect) override;
    void elementAdded(Element& element) override;
    void elementRemoving(Element& element) override;

  private:
    void wake();
    // Runs a screen's first frame before anything of it is painted.
    void runFirstFrame();
    // Input changed the screen: its frame runs once the input event is over.
    void answerInput();
    void tick();
    bool needsFrames();
    // The eight attack bars, kept on the stack: asked twice in every frame.
    std::array<float, kSlotCount> bars();
    // Something on the screen changed: one more frame runs.
    void screenChanged();

    CalculatorSession* session_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    std::set<int> heldKeys_;
    std::function<void()> afterFrame_;
    bool enabled_ = false;
    bool inFrame_ = false;
    bool answerQueued_ = false;
    bool changed_ = false;
    bool barsMoved_ = false;
};

}  // namespace kt
