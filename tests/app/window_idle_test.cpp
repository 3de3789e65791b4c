#include <QTest>

#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Counts paints and repaint requests of a window and every widget in it.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) {
            w->installEventFilter(this);
        }
    }
    int paints = 0;
    int updateRequests = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        } else if (event->type() == QEvent::UpdateRequest) {
            ++updateRequests;
        }
        return false;
    }
};

}  // namespace

// A frame that changes nothing repaints nothing: labels and gauges are rewritten every frame of
// a run, but only real changes reach the widgets.
class WindowIdleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void idleRunFramesRepaintNothing() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        f.frames(3);
        QTest::qWait(50);
        PaintCounter counter(f.window());
        for (int i = 0; i < 30; ++i) {
            f.frames(1);
        }
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        QCOMPARE(counter.updateRequests, 0);

        // A real change of a bar is painted in the next frame.
        f.session().calculator().slot(SlotId::PA).speedbar += 10;
        f.frames(1);
        QTRY_VERIFY(counter.paints > 0);
    }

    void idleSetupFramesRepaintNothing() {
        WindowFixture f;
        f.fillTeams();
        f.frames(3);
        QTest::qWait(50);
        PaintCounter counter(f.window());
        f.frames(30);
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        QCOMPARE(counter.updateRequests, 0);
    }
};

QTEST_MAIN(WindowIdleTest)
#include "window_idle_test.moc"
