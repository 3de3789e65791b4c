#include <algorithm>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "screen/timeline_words.h"
#include "window_fixture.h"

using kt::testing::addPhoneAndWideRows;
using kt::testing::artefactPath;
using kt::testing::WindowFixture;

namespace {

// The middle of a chip's text, in window coordinates.
QPoint textOf(WindowFixture& f, const kt::Element& text) {
    return f.renderer().surface()->mapTo(&f.window(), f.renderer().surfaceRect(text).center());
}

}  // namespace

// The turn-order strip in the window: chips follow the frames, a tap or a hover tells why.
class WindowTimelineTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aTapOnAChipsTextOpensItsDetails() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        const kt::TimelineStripControls& strip = f.controls().timeline;
        // The chip's texts lie on its tap target; a tap on them reaches the chip.
        const QPoint name = textOf(f, *strip.chips[1].name);
        QCOMPARE(f.window().childAt(name), f.widget(*strip.chips[1].chip));
        f.tap(name);
        QVERIFY(strip.detail->visible());
        QCOMPARE(strip.detailText->text(), strip.chips[1].chip->caption());
        QVERIFY(f.widget(*strip.detail) != nullptr && f.widget(*strip.detail)->isVisible());
        f.tap(name);
        QVERIFY(!strip.detail->shown());
    }

    // Below the enemy team's header in the phone's shape, above the strip under the enemy team in
    // the wide one: the details box lies on the screen, leaves the strip and both teams' headers
    // uncovered, and a tap anywhere beside it closes it without reaching what lies there.
    void theDetailsOpenOnTheScreenInBothShapes_data() { addPhoneAndWideRows(QSize(1280, 720)); }
    void theDetailsOpenOnTheScreenInBothShapes() {
        QFETCH(QSize, window);
        WindowFixture f;
        f.fillTeamsAt(window);
        const kt::TimelineStripControls& strip = f.controls().timeline;
        f.click(f.widget(*strip.chips[0].chip));
        QVERIFY(f.widget(*strip.detail)->isVisible());
        const QRect detail = f.renderer().surfaceRect(*strip.detail);
        QVERIFY(f.renderer().surface()->rect().contains(detail));
        QVERIFY(!detail.intersects(f.renderer().surfaceRect(*strip.strip)));
        for (kt::Side side : kt::kBothSides) {
            const kt::SideControls& header = f.controls().side(side);
            for (const kt::Element* e : {static_cast<const kt::Element*>(header.leaderToggle),
                                         static_cast<const kt::Element*>(header.towerDropdown)}) {
                QVERIFY(!detail.intersects(f.renderer().surfaceRect(*e)));
            }
        }
        const kt::TextInput& rune = *f.controls().slot(kt::SlotId::EPD).runeSpeedInput;
        const QString before = QString::fromStdString(rune.text());
        f.tap(textOf(f, rune));
        QVERIFY(!strip.detail->shown());
        QCOMPARE(QString::fromStdString(rune.text()), before);
        QVERIFY(!rune.editing());
    }

    // Next ▶ sits uncovered in the run's button bar and, pressed again and again, plays the
    // turns the strip showed, skills where it planned them; +1 turn says it plays a plain turn.
    void nextPlaysTheStripsTurnsInBothShapes_data() { addPhoneAndWideRows(QSize(1280, 720)); }
    void nextPlaysTheStripsTurnsInBothShapes() {
        QFETCH(QSize, window);
        WindowFixture f;
        f.fillTeamsAt(window);
        f.startRunToFirstTurn();
        f.frames(2);
        const kt::ScreenControls& c = f.controls();
        QCOMPARE(c.playAsShownButton->caption(), std::string("Next \u25B6"));
        QVERIFY(c.addTurnButton->hint().find("plain turn") != std::string::npos);
        QWidget* next = f.widget(*c.playAsShownButton);
        QVERIFY(next != nullptr && next->isVisible());
        QCOMPARE(f.window().childAt(next->mapTo(&f.window(), next->rect().center())), next);
        const kt::Timeline shown = f.session().calculator().turnOrder().timeline();
        QVERIFY(std::any_of(shown.entries.begin(), shown.entries.end(),
                            [](const kt::TimelineEntry& e) { return e.skill; }));
        for (const kt::TimelineEntry& entry : shown.entries) {
            if (entry.turn == 0) {
                continue;
            }
            f.click(next);
            f.frames(1);
            const kt::TimelineEntry& now =
                f.session().calculator().turnOrder().timeline().entries.at(0);
            QCOMPARE(now.turn, 0);
            QVERIFY(now.acting == entry.acting);
            QCOMPARE(now.skill, entry.skill);
            QVERIFY(now.effects == entry.effects);
        }
    }

    void hoverShowsTheDetailsAsATip() {
        WindowFixture f;
        f.fillTeams();
        f.frames(2);
        const kt::TimelineStripControls& strip = f.controls().timeline;
        // Over the chip's name: the widget there tells the chip's details.
        const QPoint name = textOf(f, *strip.chips[0].name);
        QWidget* under = f.window().childAt(name);
        QVERIFY(under != nullptr);
        const QPoint at = under->mapFrom(&f.window(), name);
        QHelpEvent hover(QEvent::ToolTip, at, under->mapToGlobal(at));
        QApplication::sendEvent(under, &hover);
        QCOMPARE(QToolTip::text(), QString::fromStdString(strip.chips[0].chip->caption()));
    }

    void theStripFollowsAnEditOnTheFrameTimer() {
        WindowFixture f;
        f.fillTeams();
        f.window().frames().start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        const kt::TimelineChipControls& first = f.controls().timeline.chips[0];
        const std::string before = first.chip->caption();
        f.controls().slot(kt::SlotId::PA).runeSpeedInput->setText("300");
        QTRY_VERIFY_WITH_TIMEOUT(first.chip->caption() != before, 2000);
        QCOMPARE(first.chip->caption(),
                 kt::timelineWords(f.session().calculator().turnOrder().timeline().entries[0]));
    }

    void screenshotWithDetailsOpen() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        f.click(f.widget(*f.controls().addTurnButton));
        // Without skills this team's surges leave room for the enemy's turns.
        f.click(f.widget(*f.controls().timeline.playSkills));
        f.frames(2);
        f.click(f.widget(*f.controls().timeline.chips[1].chip));
        f.frames(1);
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-turn-order.png"))));
    }
};

QTEST_MAIN(WindowTimelineTest)
#include "window_timeline_test.moc"
