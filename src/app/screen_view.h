#pragma once

#include <QWidget>
#include <memory>

#include "platform/element.h"

namespace kt {

class TreeRenderer;

// The area that shows the screen: keeps the logical layout's aspect, centred, scaled to the
// space it gets, on the screen's background. It never shrinks below the scale at which the
// smallest text stays readable; a scroll area around it reaches the rest.
class ScreenView : public QWidget {
  public:
    ScreenView(Size logicalSize, QWidget* parent);
    void setRenderer(TreeRenderer* renderer);
    // The screen was arranged for another shape.
    void setLogicalSize(Size logicalSize);
    double scale() const { return scale_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void fit();
    QRect screenRect() const;

    Size logicalSize_;
    TreeRenderer* renderer_ = nullptr;
    double scale_ = 1;
};

}  // namespace kt
