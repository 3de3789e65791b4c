#include "app/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "app/theme.h"

namespace kt::paint {

namespace {

// Qt's raster engine hands any blend of more than about a hundred spans to a pool of worker
// threads, and the first paint waited milliseconds for that pool to start. A tall shape is
// therefore blended in pieces of fewer spans: its rounded ends in bands a few lines high, and
// its straight middle as a plain rectangle between two one-pixel edge columns. The pieces are
// antialiased outlines under a clip, so every pixel comes out as if drawn in one go (within a
// level where another of Qt's rasterisers draws a half-covered edge).
constexpr int kBandLines = 12;
constexpr int kColumnLines = 64;

void drawOutline(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                 const QColor& border) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    p.setBrush(fill);
    const QRectF inset = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0) {
        p.drawRoundedRect(inset, radius, radius);
    } else {
        p.drawRect(inset);
    }
}

// Draws the outline of `r` within `area` only, `lines` rows at a time.
void drawOutlinePieces(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                       const QColor& border, const QRect& area, int lines) {
    for (int y = area.top(); y <= area.bottom(); y += lines) {
        p.save();
        p.setClipRect(QRect(area.left(), y, area.width(), std::min(lines, area.bottom() + 1 - y)),
                      Qt::IntersectClip);
        drawOutline(p, r, radius, fill, border);
        p.restore();
    }
}

void drawRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                 const QColor& border) {
    const QRect whole = r.toAlignedRect();
    if (whole.height() <= kBandLines) {
        drawOutline(p, r, radius, fill, border);
        return;
    }
    // Rows that the rounded corners reach, counted from each end.
    const int cap = static_cast<int>(std::ceil(radius)) + 1;
    if (whole != r || fill.alpha() != 255 || whole.height() <= 2 * cap + 2 || whole.width() < 3) {
        drawOutlinePieces(p, r, radius, fill, border, whole, kBandLines);
        return;
    }
    const int width = whole.width();
    const QRect middle(whole.left(), whole.top() + cap, width, whole.height() - 2 * cap);
    drawOutlinePieces(p, r, radius, fill, border, QRect(whole.left(), whole.top(), width, cap),
                      kBandLines);
    drawOutlinePieces(p, r, radius, fill, border,
                      QRect(whole.left(), middle.bottom() + 1, width, cap), kBandLines);
    // Between the corners the outline is straight: a plain rectangle reaching past the middle
    // gives the same edge pixels there.
    const QRectF straight(r.left(), middle.top() - 1, r.width(), middle.height() + 2);
    for (const int column : {whole.left(), whole.right()}) {
        drawOutlinePieces(p, straight, 0, fill, border,
                          QRect(column, middle.top(), 1, middle.height()), kColumnLines);
    }
    p.fillRect(middle.adjusted(1, 0, -1, 0), fill);
}

// Whether `text` surely fits in `width` without shaping it: most texts on the screen are short
// and shaping each one twice, to measure and to draw, doubled the cost of painting text. Summed
// advances of plain Latin letters err by kerning only, which the pixel of room absorbs.
bool surelyFits(const QFontMetricsF& metrics, const QString& text, int width) {
    constexpr char16_t kFirstCombiningMark = 0x0300;
    double advance = 0;
    for (const QChar c : text) {
        if (c.unicode() >= kFirstCombiningMark) {
            return false;
        }
        advance += metrics.horizontalAdvance(c);
        if (advance + 1 > width) {
            return false;
        }
    }
    return true;
}

}  // namespace

void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                 const QColor& border) {
    // Many controls share a size and colour (eight selectors, sixteen search buttons): their
    // shape is drawn once and copied after that. Large shapes are drawn each time rather than
    // kept in memory.
    const QRect whole = r.toAlignedRect();
    if (whole != r || whole.width() * whole.height() > 240 * 56) {
        drawRounded(p, r, radius, fill, border);
        return;
    }
    const QString key = QStringLiteral("kt-rounded-%1x%2-%3-%4-%5")
                            .arg(whole.width())
                            .arg(whole.height())
                            .arg(radius)
                            .arg(fill.rgba())
                            .arg(border.isValid() ? border.rgba() : 0);
    QPixmap shape;
    if (!QPixmapCache::find(key, &shape)) {
        shape = QPixmap(whole.size());
        shape.fill(Qt::transparent);
        QPainter into(&shape);
        drawRounded(into, QRectF(QPointF(0, 0), whole.size()), radius, fill, border);
        into.end();
        QPixmapCache::insert(key, shape);
    }
    p.drawPixmap(whole.topLeft(), shape);
}

QColor textOn(const QColor& fill) {
    return fill.lightnessF() > 0.62 ? QColor(0x10, 0x14, 0x1C) : theme::kText;
}

void drawElided(QPainter& p, const QRect& r, int flags, const QString& text) {
    const QFontMetricsF metrics(p.font());
    if (surelyFits(metrics, text, r.width())) {
        p.drawText(r, flags, text);
        return;
    }
    p.drawText(r, flags, p.fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
}

void drawChevron(QPainter& p, const QRectF& r, const QColor& color, double width) {
    const QPointF c = r.center();
    const double h = std::min(r.width(), r.height()) / 5;
    QPainterPath path;
    path.moveTo(c.x() - h, c.y() - h / 2);
    path.lineTo(c.x(), c.y() + h / 2);
    path.lineTo(c.x() + h, c.y() - h / 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

}  // namespace kt::paint
