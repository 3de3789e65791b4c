#include "platform/editing_watch.h"

namespace kt {

EditingWatch::EditingWatch(ElementTree& tree, std::function<void()> editingEnded)
    : tree_(tree), editingEnded_(std::move(editingEnded)) {
    tree_.addListener(this);
}

EditingWatch::~EditingWatch() {
    tree_.removeListener(this);
}

void EditingWatch::elementChanged(Element& element, Aspect aspect) {
    if (aspect == Aspect::Editing && element.kind() == ElementKind::TextInput &&
        !static_cast<const TextInput&>(element).editing() && editingEnded_) {
        editingEnded_();
    }
}

}  // namespace kt
