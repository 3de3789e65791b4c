#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "app/paint_helpers.h"
#include "app/rounded_shapes.h"

namespace {

// Transparent, so that a shape kept as a picture and copied lands exactly as drawn.
QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The shape as `draw` paints it onto a transparent canvas.
template <class Draw>
QImage drawnBy(QSize canvas, Draw draw) {
    QImage image = blank(canvas);
    QPainter p(&image);
    draw(p);
    return image;
}

// Two antialiasing paths of Qt may round a half-covered pixel one level apart; more is a
// visible fault.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                          std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
        }
    }
    return largest;
}

}  // namespace

class PaintHelpersTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Tall shapes are drawn in pieces; together they must give the pixels of the whole outline.
    void roundedShapesMatchOneOutline_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("border");
        const QColor panel(0x2B, 0x35, 0x48);
        const QColor edge(0x44, 0x52, 0x6B);
        QTest::newRow("small cached button") << QRectF(4, 4, 80, 32) << 7.0 << panel << edge;
        QTest::newRow("pill toggle") << QRectF(3, 5, 96, 36) << 18.0 << panel << edge;
        QTest::newRow("tall panel, border") << QRectF(2, 3, 300, 370) << 8.0 << panel << edge;
        QTest::newRow("tall panel, no border")
            << QRectF(2, 3, 300, 370) << 8.0 << panel << QColor();
        QTest::newRow("translucent panel")
            << QRectF(1, 1, 260, 200) << 8.0 << QColor(0x74, 0x4C, 0xD8, 120) << edge;
        QTest::newRow("half-pixel edges") << QRectF(1.5, 2.5, 250, 150) << 8.0 << panel << edge;
        QTest::newRow("big radius") << QRectF(0, 0, 120, 120) << 40.0 << panel << edge;
        QTest::newRow("narrow") << QRectF(0, 0, 2, 90) << 1.0 << panel << QColor();
    }
    void roundedShapesMatchOneOutline() {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(QColor, fill);
        QFETCH(QColor, border);
        const QSize canvas(320, 400);
        const QImage drawn = drawnBy(
            canvas, [&](QPainter& p) { kt::paint::fillRounded(p, rect, radius, fill, border); });
        // The shape as one outline, the way it looks when nothing splits it.
        const QImage reference = drawnBy(canvas, [&](QPainter& p) {
            kt::paint::drawRoundedOutline(p, rect, radius, fill, border);
        });
        const int difference = largestChannelDifference(drawn, reference);
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("off by %1").arg(difference)));
    }
};

QTEST_MAIN(PaintHelpersTest)
#include "paint_helpers_test.moc"
