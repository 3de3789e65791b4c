#include "app/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/theme.h"

namespace kt::paint {

namespace {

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

QColor textOn(const QColor& fill) {
    return static_cast<double>(fill.lightnessF()) > 0.62 ? QColor(0x10, 0x14, 0x1C) : theme::kText;
}

void drawElided(QPainter& p, const QRect& r, int flags, const QString& text) {
    const QFontMetricsF metrics(p.font());
    if (surelyFits(metrics, text, r.width())) {
        p.drawText(r, flags, text);
        return;
    }
    p.drawText(r, flags, p.fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
}

void drawWrapped(QPainter& p, const QRect& r, const QString& text, Qt::Alignment hAlign) {
    const QFontMetrics metrics(p.font());
    const int flags = static_cast<int>(hAlign | Qt::AlignVCenter | Qt::TextWordWrap);
    if (metrics.boundingRect(r, flags, text).height() <= r.height()) {
        p.drawText(r, flags, text);
        return;
    }
    const int room = std::max(1, r.height() / metrics.lineSpacing());
    QTextLayout layout(text, p.font());
    layout.beginLayout();
    QStringList lines;
    for (int k = 0; k < room; ++k) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(r.width());
        const bool last = k + 1 == room;
        lines.append(last
                         ? metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, r.width())
                         : text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
    int top = r.top() + (r.height() - height) / 2;
    for (const QString& line : lines) {
        p.drawText(QRect(r.left(), top, r.width(), metrics.lineSpacing()),
                   static_cast<int>(hAlign | Qt::AlignVCenter), line);
        top += metrics.lineSpacing();
    }
}

void drawFitted(QPainter& p, const QRect& r, Qt::Alignment hAlign, const QString& text,
                int floorPixels) {
    QFont font = p.font();
    // Most captions fit at the font's own size: they are drawn without being shaped once more
    // only to be measured.
    const int flags = static_cast<int>(hAlign | Qt::AlignVCenter);
    if (font.pixelSize() >= floorPixels && surelyFits(QFontMetricsF(font), text, r.width())) {
        p.drawText(r, flags, text);
        return;
    }
    for (int size = font.pixelSize(); size >= floorPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= r.width()) {
            p.setFont(font);
            p.drawText(r, flags, text);
            return;
        }
    }
    font.setPixelSize(std::max(1, floorPixels));
    p.setFont(font);
    drawWrapped(p, r, text, hAlign);
}

void drawChevron(QPainter& p, const QRectF& r, const QColor& color, double width) {
    const QPointF c = r.center();
    const double h = std::min(r.width(), r.height()) / 5;
    // Two arms at 45 degrees meeting at the tip, filled as one outline `width` wide: each edge
    // lies half the width from its arm, and the edges of the two arms meet above and below
    // the tip.
    const double off = width / 2 / std::sqrt(2.0);
    const QPointF tip(c.x(), c.y() + h / 2);
    // The ends reach a little past the arms, where a round cap would.
    const QPointF left(c.x() - h - off / 2, c.y() - h / 2 - off / 2);
    const QPointF right(c.x() + h + off / 2, c.y() - h / 2 - off / 2);
    const QPointF points[] = {
        {left.x() + off, left.y() - off},   {tip.x(), tip.y() - 2 * off},
        {right.x() - off, right.y() - off}, {right.x() + off, right.y() + off},
        {tip.x(), tip.y() + 2 * off},       {left.x() - off, left.y() + off}};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(points, 6);
}

}  // namespace kt::paint
