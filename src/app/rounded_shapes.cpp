#include "app/rounded_shapes.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "app/paint_helpers.h"

namespace kt::paint {

namespace {

// Qt's raster engine hands any blend of more than about a hundred spans to a pool of worker
// threads, and the first paint waited milliseconds for that pool to start. An antialiased
// outline gives several spans a row, so it is never blended over more rows than this at once.
constexpr int kOutlineRows = 12;

void drawOutlineInBands(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                        const QColor& border) {
    const QRect whole = r.toAlignedRect();
    for (int y = whole.top(); y <= whole.bottom(); y += kOutlineRows) {
        p.save();
        p.setClipRect(QRect(whole.left(), y, whole.width(), kOutlineRows), Qt::IntersectClip);
        drawRoundedOutline(p, r, radius, fill, border);
        p.restore();
    }
}

// One axis of a shape cut into its two rounded ends and the straight middle between them. The
// shape's tile holds both ends with one straight row or column between them, which the middle
// repeats; an axis too short for that is its tile's own length and is not cut.
struct Piece {
    int at = 0;
    int from = 0;
    int length = 0;
    bool middle = false;
};

struct Cut {
    Piece pieces[3];
    int count = 0;
};

int tileLength(int length, int end) {
    return std::min(length, 2 * end + 1);
}

Cut cut(int length, int end) {
    if (length == tileLength(length, end)) {
        return {{{0, 0, length, false}}, 1};
    }
    return {{{0, 0, end, false},
             {end, end, length - 2 * end, true},
             {length - end, end + 1, end, false}},
            3};
}

// The shape's ends and edges drawn once at a size that holds them, shared by every shape of
// its radius and colours whatever its size: sixteen buttons and eight selectors cost one.
QPixmap tileFor(int width, int height, double radius, const QColor& fill, const QColor& border) {
    // The key holds the raw values, sizes and the radius in 1/64 pixels as one character each:
    // formatting them as text cost more than drawing a copied tile.
    const QRgb edge = border.isValid() ? border.rgba() : 0;
    const char16_t raw[] = {u'\x2b',
                            static_cast<char16_t>(width),
                            static_cast<char16_t>(height),
                            static_cast<char16_t>(std::lround(radius * 64)),
                            static_cast<char16_t>(fill.rgba() >> 16),
                            static_cast<char16_t>(fill.rgba() & 0xFFFF),
                            static_cast<char16_t>(edge >> 16),
                            static_cast<char16_t>(edge & 0xFFFF)};
    const QString key(reinterpret_cast<const QChar*>(raw), static_cast<qsizetype>(std::size(raw)));
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        tile = QPixmap(width, height);
        tile.fill(Qt::transparent);
        QPainter into(&tile);
        const QRectF whole(0, 0, width, height);
        // On a clear tile the fill may replace what it covers rather than blend over it: the
        // same pixels, and so is an opaque border over the fill (an opaque colour at a coverage
        // gives the same either way). Replacing is never handed to the worker threads, so the
        // outline is drawn whole, not once for each band.
        if (!border.isValid() || border.alpha() == 255) {
            into.setCompositionMode(QPainter::CompositionMode_Source);
            drawRoundedOutline(into, whole, radius, fill, border);
        } else {
            drawOutlineInBands(into, whole, radius, fill, border);
        }
        into.end();
        QPixmapCache::insert(key, tile);
    }
    return tile;
}

// Draws `target`, a stretch of a shape's straight middle, from one straight line of its tile
// (a column when `across`, else a row), `length` pixels of it from `from` on. Every pixel of
// that line stands for a whole row (or column) of one colour: opaque ones are filled as plain
// rectangles, runs of one colour at once, and only the antialiased rest is copied stretched.
// That keeps a large panel as cheap as a small one.
void drawStraight(QPainter& p, const QPixmap& tile, const QImage& pixels, const QRect& target,
                  bool across, int line, int from, int length) {
    const auto pixelAt = [&](int k) {
        const int x = across ? line : from + k;
        const int y = across ? from + k : line;
        return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x];
    };
    const auto part = [&](int k, int run) {
        return across ? QRect(target.left(), target.top() + k, target.width(), run)
                      : QRect(target.left() + k, target.top(), run, target.height());
    };
    for (int k = 0; k < length;) {
        const QRgb first = pixelAt(k);
        const bool opaque = qAlpha(first) == 255;
        int next = k + 1;
        while (next < length && (opaque ? pixelAt(next) == first : qAlpha(pixelAt(next)) != 255)) {
            ++next;
        }
        const int run = next - k;
        if (opaque) {
            p.fillRect(part(k, run), QColor(first));
        } else {
            p.drawPixmap(part(k, run), tile,
                         across ? QRect(line, from + k, 1, run) : QRect(from + k, line, run, 1));
        }
        k = next;
    }
}

}  // namespace

QPainterPath roundedRectPath(const QRectF& r, double radius) {
    QPainterPath path;
    const double round = std::min({radius, r.width() / 2, r.height() / 2});
    if (round <= 0) {
        path.addRect(r);
        return path;
    }
    // A quarter circle as one cubic: its control points lie this far short of the corner.
    const double k = round * (1 - 0.5522847498);
    path.moveTo(r.left() + round, r.top());
    path.lineTo(r.right() - round, r.top());
    path.cubicTo(r.right() - k, r.top(), r.right(), r.top() + k, r.right(), r.top() + round);
    path.lineTo(r.right(), r.bottom() - round);
    path.cubicTo(r.right(), r.bottom() - k, r.right() - k, r.bottom(), r.right() - round,
                 r.bottom());
    path.lineTo(r.left() + round, r.bottom());
    path.cubicTo(r.left() + k, r.bottom(), r.left(), r.bottom() - k, r.left(), r.bottom() - round);
    path.lineTo(r.left(), r.top() + round);
    path.cubicTo(r.left(), r.top() + k, r.left() + k, r.top(), r.left() + round, r.top());
    path.closeSubpath();
    return path;
}

void drawRoundedOutline(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                        const QColor& border) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(roundedRectPath(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    if (!border.isValid()) {
        return;
    }
    // The pixel-wide band a one-pixel pen would cover along the edge.
    QPainterPath ring = roundedRectPath(r, radius + 0.5);
    ring.addPath(roundedRectPath(r.adjusted(1, 1, -1, -1), std::max(0.0, radius - 0.5)));
    ring.setFillRule(Qt::OddEvenFill);
    p.setBrush(border);
    p.drawPath(ring);
}

void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill,
                 const QColor& border) {
    const QRect whole = r.toAlignedRect();
    if (whole != r || whole.isEmpty()) {
        drawOutlineInBands(p, r, radius, fill, border);
        return;
    }
    // Rows and columns that a rounded corner reaches.
    const int end = static_cast<int>(std::ceil(radius)) + 1;
    const Cut across = cut(whole.width(), end);
    const Cut down = cut(whole.height(), end);
    const QPixmap tile = tileFor(tileLength(whole.width(), end), tileLength(whole.height(), end),
                                 radius, fill, border);
    if (across.count == 1 && down.count == 1) {
        p.drawPixmap(whole.topLeft(), tile);
        return;
    }
    // Read a word a pixel, premultiplied: only whether a pixel is opaque, and its colour where
    // it is, are asked of it.
    const QImage pixels = tile.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool opaque = fill.alpha() == 255;
    p.save();
    // The middle repeats one row or column of the tile: copied, never blurred.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < down.count; ++row) {
        const Piece& y = down.pieces[row];
        for (int column = 0; column < across.count; ++column) {
            const Piece& x = across.pieces[column];
            const QRect target(whole.left() + x.at, whole.top() + y.at, x.length, y.length);
            if (x.middle && y.middle && opaque) {
                p.fillRect(target, fill);
            } else if (x.middle != y.middle && opaque) {
                drawStraight(p, tile, pixels, target, x.middle, x.middle ? x.from : y.from,
                             x.middle ? y.from : x.from, x.middle ? y.length : x.length);
            } else {
                p.drawPixmap(
                    target, tile,
                    QRect(x.from, y.from, x.middle ? 1 : x.length, y.middle ? 1 : y.length));
            }
        }
    }
    p.restore();
}

}  // namespace kt::paint
