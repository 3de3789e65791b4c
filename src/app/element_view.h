#pragma once

#include <QRect>

#include "platform/element.h"

class QWidget;

namespace kt {

class OptionModels;
class PictureCache;

// What the widgets of the elements need from the renderer that owns them.
class ViewContext {
  public:
    virtual ~ViewContext() = default;
    // Window pixels per logical pixel.
    virtual double scale() const = 0;
    // True while changes of the tree are being copied into widgets: widgets must not turn
    // what happens to them then (focus moves, signals) into user edits.
    virtual bool syncing() const = 0;
    // The widget of the screen's root, for overlays that float above every row.
    virtual QWidget* surface() const = 0;
    // An element's rectangle in surface pixels.
    virtual QRect surfaceRect(const Element& element) const = 0;
    virtual OptionModels& optionModels() = 0;
    virtual PictureCache& pictures() = 0;
    // A click on the click-catcher of an open list.
    virtual void dismissBlocker(Element& blocker) = 0;
};

// The widget side of one element: it reads the element when it paints and forwards user input
// to the element's setters. Showing, hiding and placing are the renderer's.
class ElementView {
  public:
    virtual ~ElementView() = default;
    // The element changed in `aspect`.
    virtual void sync(Aspect aspect) = 0;
    // The element is going away: the widget must not touch it again.
    virtual void detach() = 0;
    // The widget, or an ancestor, was placed anew or the scale changed.
    virtual void placed() {}
};

struct MadeView {
    QWidget* widget = nullptr;
    ElementView* view = nullptr;
};

// The widget for `element`, a child of `parent`. Elements tagged "Blocker" become
// click-catchers.
MadeView makeView(Element& element, QWidget* parent, ViewContext& context);

}  // namespace kt
