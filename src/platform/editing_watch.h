#pragma once

#include <functional>

#include "platform/element_tree.h"

namespace kt {

// Calls back each time a text field of the tree stops editing, however that came (Enter, Tab, a
// tap elsewhere, a script's `blur`, another field taking the keyboard), so that what waits for
// the editing to end can act then. It listens for as long as it lives.
class EditingWatch : public ChangeListener {
  public:
    EditingWatch(ElementTree& tree, std::function<void()> editingEnded);
    ~EditingWatch() override;
    EditingWatch(const EditingWatch&) = delete;
    EditingWatch& operator=(const EditingWatch&) = delete;

    void elementChanged(Element& element, Aspect aspect) override;

  private:
    ElementTree& tree_;
    std::function<void()> editingEnded_;
};

}  // namespace kt
