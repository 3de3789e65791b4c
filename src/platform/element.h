#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class ElementTree;

enum class ElementKind { Group, Label, TextInput, Dropdown, Toggle, Button, Image, Gauge, Rect };

std::string_view kindName(ElementKind kind);

struct Position {
    float x = 0;
    float y = 0;
    bool operator==(const Position&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;
};

// What changed on an element, for whoever renders the tree.
enum class Aspect {
    Shown,
    Position,
    Text,
    Color,
    Value,
    Options,
    Interactive,
    Editing,
    Fill,
    State
};

// A node of the screen: a name, a kind, marker kinds, its own shown flag, a position and children.
// "Visible" means the element and all its ancestors are shown.
class Element {
  public:
    Element(std::string name, ElementKind kind);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    ElementKind kind() const { return kind_; }

    const std::vector<std::string>& markers() const { return markers_; }
    Element& mark(std::string marker);
    bool hasMarker(std::string_view marker) const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool shown() const { return shown_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    // Always inline, into code compiled for size too: every frame asks it of the search boxes.
    [[gnu::always_inline]] bool visible() const {
        for (const Element* e = this; e != nullptr; e = e->parent_) {
            if (!e->shown_) {
                return false;
            }
        }
        return true;
    }

    Position position() const { return position_; }
    void setPosition(Position position);
    // Layout size for front ends; the calculator itself never reads it. A new size is told as a
    // change of position: either way the element is placed anew.
    Size size() const { return size_; }
    void setSize(Size size);
    // Caption for front ends (button texts, toggle captions); never read by the calculator.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    // What the element's value is, for front ends to show on hover; never read by the calculator.
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }

    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    void adopt(std::unique_ptr<Element> child);
    std::unique_ptr<Element> release(Element& child);

    ElementTree* tree() const { return tree_; }

  protected:
    void notify(Aspect aspect);

  private:
    friend class ElementTree;
    void attach(ElementTree* tree);

    std::string name_;
    ElementKind kind_;
    std::vector<std::string> markers_;
    std::string tag_;
    bool shown_ = true;
    Position position_;
    Size size_;
    std::string caption_;
    std::string hint_;
    Element* parent_ = nullptr;
    ElementTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
};

}  // namespace kt
