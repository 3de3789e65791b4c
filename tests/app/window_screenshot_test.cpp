#include <QTest>

#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;

// Screenshots of both phases, written into the build tree.
class WindowScreenshotTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void bothPhases() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        const QImage setup = f.window().grab().toImage();
        QVERIFY(setup.save(artefactPath(QStringLiteral("screenshot-setup.png"))));

        f.startRunToFirstTurn();
        QVERIFY(f.session().calculator().maxCalcCompleted);
        f.frames(2);
        const QImage run = f.window().grab().toImage();
        QVERIFY(run.save(artefactPath(QStringLiteral("screenshot-run.png"))));
        QCOMPARE(run.size(), QSize(540, 960));
        QVERIFY(run != setup);
    }
};

QTEST_MAIN(WindowScreenshotTest)
#include "window_screenshot_test.moc"
