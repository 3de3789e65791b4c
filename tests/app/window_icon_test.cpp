#include <QTest>

#include "app/window_icon.h"

// The icon is made from the project's artwork at build time; a broken conversion would leave
// the window with a blank or missing icon and nothing else would notice.
class WindowIconTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theBuiltInIconShowsTheArtwork() {
        const QIcon icon = kt::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(64, 64).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        // Drawn on a transparent square: clear in the corner, solid in the middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
