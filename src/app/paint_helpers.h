#pragma once

#include <QColor>
#include <QRect>
#include <QString>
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
// A small downward chevron centred in `r`.
void drawChevron(QPainter& p, const QRectF& r, const QColor& color, double width);

}  // namespace kt::paint
