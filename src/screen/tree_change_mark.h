#pragma once

#include "platform/element_tree.h"

namespace kt {

// Remembers whether anything in the tree changed since it was last asked. Every change to the
// battle ends in a change to the controls that show it, so an unchanged tree means an unchanged
// battle, and per-frame look-ahead checks can be skipped.
class TreeChangeMark : public ChangeListener {
  public:
    explicit TreeChangeMark(ElementTree& tree) : tree_(tree) { tree_.addListener(this); }
    ~TreeChangeMark() override { tree_.removeListener(this); }
    TreeChangeMark(const TreeChangeMark&) = delete;
    TreeChangeMark& operator=(const TreeChangeMark&) = delete;

    // Whether the tree changed since the last call (true on the first call).
    bool take() {
        const bool was = changed_;
        changed_ = false;
        return was;
    }

    void elementChanged(Element&, Aspect) override { changed_ = true; }
    void elementAdded(Element&) override { changed_ = true; }
    void elementRemoving(Element&) override { changed_ = true; }

  private:
    ElementTree& tree_;
    bool changed_ = true;
};

}  // namespace kt
