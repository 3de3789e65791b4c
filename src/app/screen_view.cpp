#include "app/screen_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/theme.h"
#include "app/tree_renderer.h"

namespace kt {

ScreenView::ScreenView(Size logicalSize, QWidget* parent)
    : QWidget(parent), logicalSize_(logicalSize) {
    // Qt no longer clears the background first, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setLogicalSize(logicalSize);
}

void ScreenView::setLogicalSize(Size logicalSize) {
    logicalSize_ = logicalSize;
    setMinimumSize(
        static_cast<int>(std::ceil(static_cast<double>(logicalSize.width) * theme::kMinimumScale)),
        static_cast<int>(
            std::ceil(static_cast<double>(logicalSize.height) * theme::kMinimumScale)));
    fit();
}

void ScreenView::setRenderer(TreeRenderer* renderer) {
    renderer_ = renderer;
    fit();
}

QRect ScreenView::screenRect() const {
    const int w = static_cast<int>(std::lround(static_cast<double>(logicalSize_.width) * scale_));
    const int h = static_cast<int>(std::lround(static_cast<double>(logicalSize_.height) * scale_));
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void ScreenView::fit() {
    if (logicalSize_.width <= 0 || logicalSize_.height <= 0) {
        return;
    }
    // The smaller ratio keeps both sides in view: a 400 by 800 layout in an 800 by 1200 widget
    // gets min(2, 1.5) = 1.5.
    scale_ = std::max(theme::kMinimumScale,
                      std::min(width() / static_cast<double>(logicalSize_.width),
                               height() / static_cast<double>(logicalSize_.height)));
    if (renderer_ != nullptr) {
        renderer_->setViewport(screenRect().topLeft(), scale_);
    }
    update();
}

void ScreenView::resizeEvent(QResizeEvent*) {
    fit();
}

void ScreenView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Each pixel once: the screen, and the bands beside it when the window's shape differs.
    const QRect screen = screenRect();
    // What is left after taking out the screen is filled separately, so no pixel is painted twice.
    QRegion bands(event->rect());
    bands -= screen;
    for (const QRect& band : bands) {
        p.fillRect(band, theme::kBackground.darker(140));
    }
    p.fillRect(screen.intersected(event->rect()), theme::kBackground);
}

}  // namespace kt
