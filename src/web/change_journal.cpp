#include "web/change_journal.h"

#include <algorithm>

#include "web/element_record.h"

namespace kt {

namespace {

int indexInParent(const Element& element) {
    const Element* parent = element.parent();
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& child) { return child.get() == &element; });
    return static_cast<int>(it - siblings.begin());
}

}  // namespace

ChangeJournal::~ChangeJournal() {
    release();
}

void ChangeJournal::follow(ElementTree& tree) {
    release();
    tree_ = &tree;
    tree_->addListener(this);
    replaced_ = true;
    touched_ = true;
    ids_.clear();
    elements_.clear();
    expanded_.clear();
    added_.clear();
    removed_.clear();
    changedOrder_.clear();
    changed_.clear();
}

void ChangeJournal::release() {
    if (tree_ != nullptr) {
        tree_->removeListener(this);
        tree_ = nullptr;
    }
}

int ChangeJournal::assign(const Element& element) {
    const auto [it, fresh] = ids_.try_emplace(&element, nextId_);
    if (fresh) {
        elements_[nextId_] = const_cast<Element*>(&element);
        ++nextId_;
    }
    return it->second;
}

Element* ChangeJournal::element(int id) const {
    const auto it = elements_.find(id);
    return it == elements_.end() ? nullptr : it->second;
}

int ChangeJournal::idOf(const Element& element) const {
    const auto it = ids_.find(&element);
    return it == ids_.end() ? 0 : it->second;
}

bool ChangeJournal::known(const Element& element) const {
    return element.parent() == nullptr || expanded_.contains(element.parent());
}

void ChangeJournal::writeAdded(JsonWriter& out, const Element& element, bool visible) {
    const int parent = element.parent() != nullptr ? assign(*element.parent()) : 0;
    if (visible) {
        writeElementRecord(out, element, assign(element), parent, indexInParent(element));
        expanded_.insert(&element);
    } else {
        writeElementStub(out, element, assign(element), parent, indexInParent(element));
    }
}

void ChangeJournal::addSubtree(JsonWriter& out, const Element& element, bool visible) {
    const bool shown = visible && (element.shown() || element.parent() == nullptr);
    writeAdded(out, element, shown);
    if (!shown) {
        return;
    }
    for (const auto& child : element.children()) {
        addSubtree(out, *child, true);
    }
}

std::string ChangeJournal::take() {
    JsonWriter out;
    out.beginObject();
    out.key("replaced");
    out.value(replaced_);
    if (tree_ != nullptr && replaced_) {
        replaced_ = false;
        expanded_.clear();
        added_.clear();
        removed_.clear();
        changedOrder_.clear();
        changed_.clear();
        out.key("removed");
        out.beginArray();
        out.endArray();
        out.key("added");
        out.beginArray();
        addSubtree(out, tree_->root(), true);
        out.endArray();
        out.key("changed");
        out.beginArray();
        out.endArray();
        out.endObject();
        return out.str();
    }
    out.key("removed");
    out.beginArray();
    for (const int id : std::exchange(removed_, {})) {
        out.value(id);
    }
    out.endArray();
    out.key("added");
    out.beginArray();
    // Parents come before their children here, so a child of an element that came as a stub
    // is left out.
    for (const Element* element : std::exchange(added_, {})) {
        if (known(*element)) {
            writeAdded(out, *element, element->visible());
        }
    }
    out.endArray();
    out.key("changed");
    out.beginArray();
    for (const Element* element : std::exchange(changedOrder_, {})) {
        if (known(*element)) {
            writeElementRecord(out, *element, assign(*element), 0, 0, changed_[element]);
        }
    }
    changed_.clear();
    out.endArray();
    out.endObject();
    return out.str();
}

std::string ChangeJournal::describe(int id) {
    const Element* element = this->element(id);
    if (element == nullptr) {
        return "null";
    }
    JsonWriter out;
    out.beginArray();
    const int parent = element->parent() != nullptr ? assign(*element->parent()) : 0;
    writeElementRecord(out, *element, id, parent, indexInParent(*element));
    if (expanded_.insert(element).second) {
        for (const auto& child : element->children()) {
            addSubtree(out, *child, true);
        }
    }
    out.endArray();
    return out.str();
}

void ChangeJournal::elementChanged(Element& element, Aspect aspect) {
    touched_ = true;
    if (replaced_ || std::find(added_.begin(), added_.end(), &element) != added_.end()) {
        return;
    }
    auto [it, fresh] = changed_.try_emplace(&element, 0u);
    if (fresh) {
        changedOrder_.push_back(&element);
    }
    it->second |= aspectBit(aspect);
}

void ChangeJournal::elementAdded(Element& element) {
    touched_ = true;
    if (!replaced_) {
        added_.push_back(&element);
    }
}

void ChangeJournal::elementRemoving(Element& element) {
    touched_ = true;
    // Its number goes even while the whole tree waits to be sent again: a number handed out by
    // `describe` in that time must never lead back to a deleted element.
    const int id = idOf(element);
    expanded_.erase(&element);
    if (id != 0) {
        elements_.erase(id);
        ids_.erase(&element);
    }
    if (replaced_) {
        return;
    }
    if (const auto it = std::find(added_.begin(), added_.end(), &element); it != added_.end()) {
        added_.erase(it);
    } else if (id != 0) {
        removed_.push_back(id);
    }
    if (changed_.erase(&element) > 0) {
        std::erase(changedOrder_, &element);
    }
}

}  // namespace kt
