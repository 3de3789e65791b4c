#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/element.h"

namespace kt {

// Told of every change of an element of the tree, after it happened.
class ChangeListener {
  public:
    virtual ~ChangeListener() = default;
    virtual void elementChanged(Element& element, Aspect aspect) = 0;
    virtual void elementAdded(Element&) {}
    virtual void elementRemoving(Element&) {}
};

// The screen's element tree: owns the root, indexes elements by name, finds marked elements.
class ElementTree {
  public:
    ElementTree();
    ~ElementTree();
    ElementTree(const ElementTree&) = delete;
    ElementTree& operator=(const ElementTree&) = delete;

    Group& root() { return *root_; }
    const Group& root() const { return *root_; }

    // The element of that name, or nullptr. Unnamed elements are not indexed.
    Element* find(std::string_view name) const;
    template <class T>
    T* findAs(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    // Named elements in tree order.
    std::vector<Element*> namedElements() const;

    // The visible elements under `from` (itself included) that carry `marker`, in tree order
    // (depth first, children in order). Hidden subtrees are not searched.
    std::vector<Element*> findShownWithMarker(std::string_view marker,
                                              Element* from = nullptr) const;

    std::vector<Element*> findByTag(std::string_view tag) const;
    void destroy(Element& element);

    // A full-screen click-catcher for `owner`'s open list; the owner is told when it goes.
    Element& addBlocker(Dropdown& owner);

    TextInput* focused() const { return focused_; }
    void focus(TextInput* input);
    void unfocus(TextInput* input);

    void addListener(ChangeListener* listener);
    void removeListener(ChangeListener* listener);

  private:
    friend class Element;
    void registerElement(Element& element);
    void unregister(Element& element);
    void notifyChanged(Element& element, Aspect aspect);

    std::unique_ptr<Group> root_;
    // Keyed by a view of the indexed element's own name, which never changes: the names are not
    // held twice.
    std::unordered_map<std::string_view, Element*> byName_;
    std::vector<ChangeListener*> listeners_;
    TextInput* focused_ = nullptr;
    std::unordered_map<const Element*, Dropdown*> blockerOwners_;
};

}  // namespace kt
