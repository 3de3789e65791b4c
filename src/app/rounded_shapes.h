#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kt::paint {

// A rounded rectangle's outline from cubic curves: the shape Qt draws from arcs, without the
// trigonometry that maps more of the maths library at start-up. The radius is capped at half
// the shorter side; a circle is a square with half its side as radius.
QPainterPath roundedRectPath(const QRectF& r, double radius);

// `r` filled in one go, antialiased, with an optional one-pixel border along its inside edge.
// Rings are filled rather than stroked: a stroke would bring in Qt's stroker and its maths.
void drawRoundedOutline(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                        const QColor& border);

}  // namespace kt::paint
