#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/element_tree.h"
#include "script/json_writer.h"

namespace kt {

// Collects what changed in an element tree between two takes, for a front end that mirrors the
// tree in another process's objects (the page's DOM). Elements get small numbers that the front
// end keys its objects by. A take lists the elements that went, those that came (parents before
// children, each with its place among its siblings) and, for the others, which aspects changed,
// each with the element's state as it is at the take: elements added while the screen runs get
// their size and caption after they joined the tree, without a notification.
class ChangeJournal : public ChangeListener {
  public:
    ChangeJournal() = default;
    ~ChangeJournal() override;
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // Follows `tree` from now on; the next take describes the whole of it, marked as new.
    void follow(ElementTree& tree);
    // Lets go of the tree it follows, while that tree still lives.
    void release();

    // True when something changed since the last clearTouched (the start of a frame).
    bool touched() const { return touched_; }
    void clearTouched() { touched_ = false; }

    // {"replaced": bool, "removed": [id...], "added": [record...], "changed": [record...]}; a
    // changed record carries "aspects", a mask with bit n for the n-th Aspect. An element that
    // is not visible comes as a stub when added (element_record.h), and what lies below it does
    // not come at all: the page asks for both when it first shows the element. Until then the
    // take leaves out whatever happens below a stub.
    std::string take();
    // [record, child...]: the full record of an element handed out, then its children as they
    // would have come with it had it been visible (stubs for the hidden ones, each shown one
    // followed by what lies below it); "null" when the element is gone.
    std::string describe(int id);

    // The element of a number handed out, or nullptr when it is gone.
    Element* element(int id) const;
    int idOf(const Element& element) const;

    // ChangeListener
    void elementChanged(Element& element, Aspect aspect) override;
    void elementAdded(Element& element) override;
    void elementRemoving(Element& element) override;

  private:
    int assign(const Element& element);
    void writeAdded(JsonWriter& out, const Element& element, bool visible);
    void addSubtree(JsonWriter& out, const Element& element, bool visible);
    // The page holds a record of the element: it is the root, or its parent's children went over.
    bool known(const Element& element) const;

    ElementTree* tree_ = nullptr;
    bool replaced_ = false;
    bool touched_ = false;
    int nextId_ = 1;
    std::unordered_map<const Element*, int> ids_;
    std::unordered_map<int, Element*> elements_;
    std::vector<const Element*> added_;
    std::vector<int> removed_;
    std::vector<const Element*> changedOrder_;
    std::unordered_map<const Element*, unsigned> changed_;
    // The elements whose children went over to the page (those that came with full records).
    std::unordered_set<const Element*> expanded_;
};

}  // namespace kt
