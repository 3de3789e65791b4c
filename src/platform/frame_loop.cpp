/*
 * Latches the keyboard before any client runs, so both passes see the same state.
 */
#include "platform/frame_loop.h"

namespace kt {

void FrameLoop::runFrame() {
    keyboard_.beginFrame();
    for (auto* c : clients_) {
        c->update();
    }
    for (auto* c : clients_) {
        c->lateUpdate();
    }
}

}  // namespace kt
