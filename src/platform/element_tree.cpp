#include "platform/element_tree.h"

#include <algorithm>

namespace kt {

namespace {

void collectShown(Element& e, std::string_view marker, std::vector<Element*>& out) {
    if (!e.shown()) {
        return;
    }
    if (e.hasMarker(marker)) {
        out.push_back(&e);
    }
    for (const auto& child : e.children()) {
        collectShown(*child, marker, out);
    }
}

void collectTagged(Element& e, std::string_view tag, std::vector<Element*>& out) {
    if (e.tag() == tag) {
        out.push_back(&e);
    }
    for (const auto& child : e.children()) {
        collectTagged(*child, tag, out);
    }
}

void collectNamed(Element& e, std::vector<Element*>& out) {
    if (!e.name().empty()) {
        out.push_back(&e);
    }
    for (const auto& child : e.children()) {
        collectNamed(*child, out);
    }
}

}  // namespace

ElementTree::ElementTree() : root_(std::make_unique<Group>("")) {
    root_->attach(this);
}

ElementTree::~ElementTree() {
    // Taking down the whole tree sends no elementRemoving; only destroy does.
    listeners_.clear();
}

Element* ElementTree::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<Element*> ElementTree::namedElements() const {
    std::vector<Element*> out;
    collectNamed(*root_, out);
    return out;
}

std::vector<Element*> ElementTree::findShownWithMarker(std::string_view marker,
                                                       Element* from) const {
    std::vector<Element*> out;
    Element& start = from != nullptr ? *from : *root_;
    // The ancestors of the start are checked once here; below it collectShown needs only each
    // element's own flag, since it skips hidden subtrees.
    if (start.visible()) {
        collectShown(start, marker, out);
    }
    return out;
}

std::vector<Element*> ElementTree::findByTag(std::string_view tag) const {
    std::vector<Element*> out;
    collectTagged(*root_, tag, out);
    return out;
}

void ElementTree::destroy(Element& element) {
    Element* parent = element.parent();
    // The root has no parent and cannot be destroyed this way.
    if (parent == nullptr) {
        return;
    }
    unregister(element);
    parent->release(element);
}

// The catcher is unnamed, so it stays out of the name index and is found by its tag. The owner is
// recorded so that unregister can clear the dropdown's pointer.
Element& ElementTree::addBlocker(Dropdown& owner) {
    auto& blocker = root_->add<Rect>("");
    blocker.setTag("Blocker");
    blocker.setCaption(owner.name());
    blockerOwners_[&blocker] = &owner;
    return blocker;
}

void ElementTree::focus(TextInput* input) {
    if (focused_ == input) {
        return;
    }
    if (focused_ != nullptr) {
        // This normally calls back into unfocus, which clears focused_, so the new input is stored
        // only afterwards.
        focused_->requestEndEditing();
    }
    focused_ = input;
}

void ElementTree::unfocus(TextInput* input) {
    // Only the current holder can clear the focus; a late call from another input leaves it alone.
    if (focused_ == input) {
        focused_ = nullptr;
    }
}

void ElementTree::addListener(ChangeListener* listener) {
    listeners_.push_back(listener);
}

void ElementTree::removeListener(ChangeListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void ElementTree::registerElement(Element& element) {
    if (!element.name().empty()) {
        // A later element of the same name takes the entry, key included: the key views the
        // name of the element it finds, so it outlives neither.
        if (auto [it, added] = byName_.try_emplace(element.name(), &element); !added) {
            byName_.erase(it);
            byName_.emplace(element.name(), &element);
        }
    }
    for (auto* l : listeners_) {
        l->elementAdded(element);
    }
}

void ElementTree::unregister(Element& element) {
    // Children go first, while the subtree is still whole and its elements can be read by
    // listeners.
    for (const auto& child : element.children()) {
        unregister(*child);
    }
    for (auto* l : listeners_) {
        l->elementRemoving(element);
    }
    if (!element.name().empty()) {
        auto it = byName_.find(element.name());
        // The entry may belong to a later element of the same name; removing the earlier one must
        // not take it away.
        if (it != byName_.end() && it->second == &element) {
            byName_.erase(it);
        }
    }
    if (focused_ == &element) {
        focused_ = nullptr;
    }
    if (auto it = blockerOwners_.find(&element); it != blockerOwners_.end()) {
        it->second->forgetBlocker(element);
        blockerOwners_.erase(it);
    }
    if (element.kind() == ElementKind::Dropdown) {
        // Catchers can outlive their dropdown. Without this, destroying one later would call
        // forgetBlocker on a dropdown that is gone.
        std::erase_if(blockerOwners_, [&](const auto& entry) { return entry.second == &element; });
    }
}

void ElementTree::notifyChanged(Element& element, Aspect aspect) {
    for (auto* l : listeners_) {
        l->elementChanged(element, aspect);
    }
}

}  // namespace kt
