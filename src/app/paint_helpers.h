#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>
#include <string>

class QPainter;

namespace kt::paint {

// Texts of the element tree are UTF-8.
inline QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

// A rounded rectangle, antialiased, with an optional one-pixel border.
void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                 const QColor& border = QColor());
// A readable text colour on top of `fill`.
QColor textOn(const QColor& fill);
// One line of text, cut with an ellipsis where it does not fit.
void drawElided(QPainter& p, const QRect& r, int flags, const QString& text);
// Text wrapped at word boundaries onto as many lines as `r` holds, vertically centred; where
// more would be needed, the last line that fits ends in an ellipsis.
void drawWrapped(QPainter& p, const QRect& r, const QString& text,
                 Qt::Alignment hAlign = Qt::AlignLeft);
// A caption that fits its box: at the painter's font where it fits on one line, else at the
// largest pixel size down to `floorPixels` that does, else wrapped at `floorPixels`
// (drawWrapped). `hAlign` places each line.
void drawFitted(QPainter& p, const QRect& r, Qt::Alignment hAlign, const QString& text,
                int floorPixels);
// A small downward chevron centred in `r`.
void drawChevron(QPainter& p, const QRectF& r, const QColor& color, double width);

}  // namespace kt::paint
