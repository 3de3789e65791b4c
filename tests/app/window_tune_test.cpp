#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

using kt::testing::artefactPath;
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

        SlotControls& rank4 =
            f.controls().slot(f.session().calculator().analysis.tune.units[2].slot);
        auto* field = qobject_cast<QLineEdit*>(f.widget(*rank4.runeSpeedInput));
        f.click(field);
        f.window().frames().start(60);
        field->selectAll();
        QTest::keyClicks(field, "500");
        QTRY_VERIFY(line.text() != before);
        // Once the lines are up to date the window goes back to sleep.
        QTRY_VERIFY(!f.window().frames().ticking());
    }

    // A reason longer than the two lines a tune line wraps onto is there in full in its
    // tooltip, in both shapes.
    void aLongReasonIsShownInFullOnHover() {
        for (const QSize shape : {QSize(540, 960), QSize(1080, 556)}) {
            WindowFixture f;
            f.window().resize(shape);
            f.fillTeams();
            // An enemy faster than unit 1 leaves no opening, and the reasons say why at length.
            f.controls().slot(SlotId::EPA).runeSpeedInput->setText("200");
            f.frames(2);
            for (const Label* line : f.controls().tune.ranked) {
                QVERIFY(line->text().size() > 100);
                QWidget* view = f.widget(*line);
                const QPoint middle = view->rect().center();
                QHelpEvent hover(QEvent::ToolTip, middle, view->mapToGlobal(middle));
                QApplication::sendEvent(view, &hover);
                QCOMPARE(QToolTip::text(), QString::fromStdString(line->text()));
                QToolTip::hideText();
            }
            QVERIFY(f.window().grab().save(artefactPath(
                QStringLiteral("tune-reasons-%1x%2.png").arg(shape.width()).arg(shape.height()))));
        }
    }
};

QTEST_MAIN(WindowTuneTest)
#include "window_tune_test.moc"
