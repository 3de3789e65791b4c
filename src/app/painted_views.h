#pragma once

#include <QAbstractButton>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "app/element_view.h"
#include "platform/controls.h"

namespace kt {

// A group or positioned rectangle. It paints its passive children itself (labels, images and
// bars that overlap no earlier child with a widget of its own), and those of its chips, which
// paint nothing of their own, so that those need no widget each; they still take clicks as the
// container (or the chip), and the stacking of the tree's order holds. It
// takes mouse input only where one of its shown children is, so that an empty stretch of a panel
// never swallows clicks meant for what lies under it. That takes a mask only where such a
// stretch lies over a widget: a mask clips the painting too, and a clip that is no rectangle
// costs memory and time on every paint.
class ContainerView : public QWidget, public ElementView {
  public:
    ContainerView(Element& element, QWidget* parent, ViewContext& context);
    void sync(Aspect) override {}
    void detach() override;
    void placed() override { update(); }
    // Whether this container paints `child` itself.
    bool paints(const Element& child) const;
    // Whether a child it paints shows now: shown, and within a shown chip if it lies in one.
    bool showsPainted(const Element& child) const;
    // A child it paints changed in `aspect`, or is going away.
    void paintedChanged(const Element& child, Aspect aspect);
    void forgetPainted(const Element& child);
    // After its child `moved` moved: the children it painted that now lie over an earlier child
    // with a widget; it paints them no longer, and they need widgets of their own.
    std::vector<Element*> takeOverlapped(const Element& moved);
    // Recomputes where the container takes input, from its shown children; true if it changed.
    bool refreshHitRegion();
    const QRegion& hitRegion() const { return hitRegion_; }
    // Masks the container to that region if, and only if, the rest of it lies over a widget
    // beneath it that takes input.
    void refreshMask();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The hint of the painted child under the pointer.
    bool event(QEvent* event) override;

  private:
    QRect childRect(const Element& child) const;
    bool paintable(const Element& child) const;
    bool coversWidgetBeneath() const;

    Element* element_;
    ViewContext& context_;
    std::vector<Element*> painted_;
    // What it was asked to repaint of its chips since it last painted.
    QRegion chipsDirty_;
    QRegion hitRegion_;
    bool masked_ = false;
};

class LabelView : public QWidget, public ElementView {
  public:
    LabelView(Label& label, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { label_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Label* label_;
    ViewContext& context_;
};

class ButtonView : public QAbstractButton, public ElementView {
  public:
    ButtonView(Button& button, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { button_ = nullptr; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Button* button_;
    ViewContext& context_;
};

class ToggleView : public QAbstractButton, public ElementView {
  public:
    ToggleView(Toggle& toggle, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { toggle_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Toggle* toggle_;
    ViewContext& context_;
};

class ImageView : public QWidget, public ElementView {
  public:
    ImageView(Image& image, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { image_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Image* image_;
    ViewContext& context_;
};

// A bar: repaints only when the fill covers a different number of pixels.
class GaugeView : public QWidget, public ElementView {
  public:
    GaugeView(Gauge& gauge, QWidget* parent);
    void sync(Aspect aspect) override;
    void detach() override { gauge_ = nullptr; }
    void placed() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int fillPixels() const;

    Gauge* gauge_;
    int paintedFill_ = -1;
};

// The invisible full-screen click-catcher behind an open list.
class ClickCatcher : public QWidget, public ElementView {
  public:
    ClickCatcher(Element& blocker, QWidget* parent, ViewContext& context);
    void sync(Aspect) override {}
    void detach() override { blocker_ = nullptr; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Element* blocker_;
    ViewContext& context_;
};

}  // namespace kt
