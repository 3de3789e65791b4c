#include <QLineEdit>
#include <QTest>

#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

// The tune lines in the window: typing updates its own field at once, and the lines follow in
// the frames the window runs on its own after the edit.
class WindowTuneTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void linesFollowTypingInTheFramesAfterIt() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        Label& line = *f.controls().tune.ranked[2];
        const std::string before = line.text();
        QVERIFY(before.starts_with("vs this enemy"));

        SlotControls& rank4 = f.controls().slot(f.session().calculator().tune.units[2].slot);
        auto* field = qobject_cast<QLineEdit*>(f.widget(*rank4.runeSpeedInput));
        f.click(field);
        f.window().frames().start(60);
        field->selectAll();
        QTest::keyClicks(field, "500");
        QTRY_VERIFY(line.text() != before);
        // Once the lines are up to date the window goes back to sleep.
        QTRY_VERIFY(!f.window().frames().ticking());
    }
};

QTEST_MAIN(WindowTuneTest)
#include "window_tune_test.moc"
