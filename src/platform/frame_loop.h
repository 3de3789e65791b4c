#pragma once

#include <vector>

#include "platform/keyboard.h"

namespace kt {

// Something that takes part in the frame: the per-frame update, then the late update.
class FrameClient {
  public:
    virtual ~FrameClient() = default;
    virtual void update() = 0;
    virtual void lateUpdate() {}
};

// Runs one frame: every client's update, then every client's late update.
class FrameLoop {
  public:
    explicit FrameLoop(Keyboard& keyboard) : keyboard_(keyboard) {}
    void add(FrameClient& client) { clients_.push_back(&client); }
    void runFrame();

  private:
    Keyboard& keyboard_;
    std::vector<FrameClient*> clients_;
};

}  // namespace kt
