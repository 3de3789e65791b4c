#pragma once

#include <QWidget>
#include <memory>

#include "platform/element.h"

namespace kt {

class TreeRenderer;

// The area that shows the screen: keeps the fixed logical layout's aspect, centred, scaled to
// the space it gets, on the screen's background.
class ScreenView : public QWidget {
  public:
    ScreenView(Size logicalSize, QWidget* parent);
    void setRenderer(TreeRenderer* renderer);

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
