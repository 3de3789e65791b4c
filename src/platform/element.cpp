#include "platform/element.h"

#include <algorithm>

#include "platform/element_tree.h"

namespace kt {

std::string_view kindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::Group:
            return "group";
        case ElementKind::Label:
            return "label";
        case ElementKind::TextInput:
            return "text input";
        case ElementKind::Dropdown:
            return "dropdown";
        case ElementKind::Toggle:
            return "toggle";
        case ElementKind::Button:
            return "button";
        case ElementKind::Image:
            return "image";
        case ElementKind::Gauge:
            return "gauge";
        case ElementKind::Rect:
            return "rectangle";
    }
    return "element";
}

Element::Element(std::string name, ElementKind kind) : name_(std::move(name)), kind_(kind) {}

Element::~Element() = default;

Element& Element::mark(std::string marker) {
    markers_.push_back(std::move(marker));
    return *this;
}

bool Element::hasMarker(std::string_view marker) const {
    return std::find(markers_.begin(), markers_.end(), marker) != markers_.end();
}

void Element::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    notify(Aspect::Shown);
}

void Element::setPosition(Position position) {
    if (position_ == position) {
        return;
    }
    position_ = position;
    notify(Aspect::Position);
}

void Element::setSize(Size size) {
    if (size_ == size) {
        return;
    }
    size_ = size;
    notify(Aspect::Position);
}

void Element::adopt(std::unique_ptr<Element> child) {
    child->parent_ = this;
    Element& ref = *child;
    children_.push_back(std::move(child));
    // Attached only after it is linked and stored, so listeners told of the addition can already
    // reach it through its parent.
    if (tree_ != nullptr) {
        ref.attach(tree_);
    }
}

// Hands ownership back to the caller, or null when the element is not a direct child. It does not
// touch the name index; ElementTree::destroy unregisters the subtree before calling this.
std::unique_ptr<Element> Element::release(Element& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Element> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Element::notify(Aspect aspect) {
    if (tree_ != nullptr) {
        tree_->notifyChanged(*this, aspect);
    }
}

void Element::attach(ElementTree* tree) {
    tree_ = tree;
    // Parents are registered before their children, so listeners hear of additions from the top
    // down.
    tree->registerElement(*this);
    for (auto& child : children_) {
        child->attach(tree);
    }
}

}  // namespace kt
