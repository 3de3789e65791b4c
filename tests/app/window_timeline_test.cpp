#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;

// The turn-order strip in the window: chips follow the frames, a tap or a hover tells why.
class WindowTimelineTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aTapOnAChipsTextOpensItsDetails() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        const kt::TimelineStripControls& strip = f.controls().timeline;
        QWidget* name = f.widget(*strip.chips[1].name);
        QVERIFY(name != nullptr && name->isVisible());
        // The chip's texts lie over its tap target; the tap reaches the chip through them.
        f.tap(name->mapTo(&f.window(), name->rect().center()));
        QVERIFY(strip.detail->visible());
        QCOMPARE(strip.detailText->text(), strip.chips[1].chip->caption());
        QVERIFY(f.widget(*strip.detailText)->isVisible());
        f.tap(name->mapTo(&f.window(), name->rect().center()));
        QVERIFY(!strip.detail->shown());
    }

    void hoverShowsTheDetailsAsATip() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        const kt::TimelineStripControls& strip = f.controls().timeline;
        QWidget* back = f.widget(*strip.chips[0].back);
        const QPoint at = back->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, back->mapToGlobal(at));
        QApplication::sendEvent(back, &hover);
        QCOMPARE(QToolTip::text(), QString::fromStdString(strip.chips[0].chip->caption()));
    }

    void screenshotWithDetailsOpen() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        f.click(f.widget(*f.controls().addTurnButton));
        f.frames(2);
        f.click(f.widget(*f.controls().timeline.chips[0].chip));
        f.frames(1);
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-turn-order.png"))));
    }
};

QTEST_MAIN(WindowTimelineTest)
#include "window_timeline_test.moc"
