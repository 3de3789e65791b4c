/*
 * Builds the icon from a square array of premultiplied ARGB pixels, which the QImage reads without
 * copying.
 */
#include "app/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "window_icon_pixels.h"

namespace kt {

QIcon windowIcon() {
    const QImage image(reinterpret_cast<const uchar*>(kWindowIconPixels), kWindowIconSide,
                       kWindowIconSide, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace kt
