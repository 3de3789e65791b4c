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

// The rows of `image` that hold any ink.
int inkedRows(const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

QFont sized(int pixels) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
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

    // A caption keeps its size where it fits, shrinks no further than the floor, then wraps.
    void captionsFitTheirBox_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");  // in pixels at 14 px, the caption's own size
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("wrapped");
        const QString name = QStringLiteral("Ganymede");
        const QString words = QStringLiteral("Mirror, 1 slower");
        const auto at = [](int pixels, const QString& text) {
            return QFontMetrics(sized(pixels)).horizontalAdvance(text);
        };
        QTest::newRow("fits") << name << at(14, name) + 4 << 14 << false;
        QTest::newRow("shrinks") << name << at(12, name) << 12 << false;
        QTest::newRow("wraps at the floor") << words << at(11, words) - 4 << 11 << true;
    }
    void captionsFitTheirBox() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, pixelSize);
        QFETCH(bool, wrapped);
        const QSize box(width, 40);
        int painted = 0;
        const QImage image = drawnBy(box, [&](QPainter& p) {
            p.setFont(sized(14));
            p.setPen(Qt::black);
            kt::paint::drawFitted(p, QRect(QPoint(0, 0), box), Qt::AlignHCenter, caption, 11);
            painted = p.font().pixelSize();
        });
        QCOMPARE(painted, pixelSize);
        QCOMPARE(inkedRows(image) > QFontMetrics(sized(pixelSize)).height(), wrapped);
    }
};

QTEST_MAIN(PaintHelpersTest)
#include "paint_helpers_test.moc"
