#pragma once

#include <array>
#include <set>
#include <string>

#include "model/slot_id.h"

namespace kt {

class CalculatorSession;
class ChangeJournal;

// Decides when the page runs frames, as the window's frame timer does: while the start-up run
// advances the bars, while a delayed call is pending, while a key is held, and for one frame
// after anything on the screen changed. Otherwise the page asks for no frame at all.
class FrameGate {
  public:
    FrameGate(CalculatorSession& session, ChangeJournal& journal)
        : session_(&session), journal_(journal) {}

    // One frame after `elapsedSeconds` of real time; a late frame counts as a quarter second at
    // most, so that it never runs a pile of stale delayed calls out of order with input.
    void runFrame(double elapsedSeconds);
    bool needsFrames() const;

    // User input reached the screen: one frame follows, so that what the input changed in the
    // battle is shown even when the handler itself changed no control (+1 turn writes the bars
    // in the frame).
    void inputArrived() { inputEvent_ = true; }
    // Keys as the page sees them, repeats left out.
    void keyPressed(const std::string& key) { heldKeys_.insert(key); }
    void keyReleased(const std::string& key);
    void releaseAllKeys();

  private:
    std::array<float, kSlotCount> bars() const;

    CalculatorSession* session_;
    ChangeJournal& journal_;
    std::set<std::string> heldKeys_;
    // Input or a key let go since the last frame: the next frame must see it.
    bool inputEvent_ = false;
    bool barsMoved_ = true;
};

}  // namespace kt
