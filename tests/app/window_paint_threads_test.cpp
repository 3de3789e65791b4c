#include <QDir>
#include <QTest>

#include "window_fixture.h"

using kt::testing::WindowFixture;

namespace {

int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

}  // namespace

// Qt fills large blends on a pool of worker threads, and starting that pool held up the first
// paint by milliseconds. The screen, in both phases, paints on the window's own thread. Alone in
// its executable: a pool started by another test would stay for the rest of the process.
class WindowPaintThreadsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void paintingTheScreenStartsNoWorkerThreads() {
        const int before = threadCount();
        WindowFixture f;
        QVERIFY(!f.window().grab().isNull());
        f.fillTeams();
        QVERIFY(!f.window().grab().isNull());
        f.startRunToFirstTurn();
        QVERIFY(!f.window().grab().isNull());
        QCOMPARE(threadCount(), before);
    }
};

QTEST_MAIN(WindowPaintThreadsTest)
#include "window_paint_threads_test.moc"
