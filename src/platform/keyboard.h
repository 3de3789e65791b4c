#pragma once

namespace kt {

// Keyboard state as the frame sees it: the front end marks a release, the frame consumes it.
class Keyboard {
  public:
    void releaseSpace() { spaceReleasedPending_ = true; }
    // Called by the frame loop at the start of a frame.
    void beginFrame() {
        spaceReleasedThisFrame_ = spaceReleasedPending_;
        spaceReleasedPending_ = false;
    }
    bool spaceReleasedThisFrame() const { return spaceReleasedThisFrame_; }

  private:
    bool spaceReleasedPending_ = false;
    bool spaceReleasedThisFrame_ = false;
};

}  // namespace kt
