#pragma once

#include <QAbstractButton>
#include <QRegion>
#include <QWidget>

#include "app/element_view.h"
#include "platform/controls.h"

namespace kt {

// A group or positioned rectangle: paints nothing, and takes mouse input only where one of its
// shown children is, so that an empty stretch of a panel never swallows clicks meant for what
// lies under it.
class ContainerView : public QWidget, public ElementView {
  public:
    ContainerView(Element& element, QWidget* parent);
    void sync(Aspect) override {}
    void detach() override {}
    // Recomputes where the container takes input, from its shown children; true if it changed.
    bool refreshHitRegion();
    const QRegion& hitRegion() const { return hitRegion_; }

  private:
    QRegion hitRegion_;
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
