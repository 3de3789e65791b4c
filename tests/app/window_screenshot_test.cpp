#include <QPainter>
#include <QTest>

#include "app/dropdown_view.h"

#include "screen/help_handlers.h"
#include "support/memory_lineups.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;

// Screenshots of both phases, written into the build tree.
class WindowScreenshotTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void bothPhases() {
        // With somewhere to keep line-ups, as the executable has, so the top bar offers them.
        kt::test::MemoryLineUpStore lineUps;
        WindowFixture f({}, {&lineUps});
        f.fillTeams();
        f.frames(2);
        const QImage setup = f.window().grab().toImage();
        QVERIFY(setup.save(artefactPath(QStringLiteral("screenshot-setup.png"))));

        // A run with the effects open: the acting unit buffs a team mate and slows an enemy.
        f.startRunToFirstTurn();
        QVERIFY(f.session().calculator().battle.maxCalcCompleted);
        f.click(f.widget(*f.controls().hideAdvancedButton));
        f.click(f.widget(*f.controls().slot(kt::SlotId::PC).buffToggle));
        f.click(f.widget(*f.controls().slot(kt::SlotId::EPA).debuffToggle));
        f.click(f.widget(*f.controls().addTickButton));
        f.frames(2);
        const QImage run = f.window().grab().toImage();
        QVERIFY(run.save(artefactPath(QStringLiteral("screenshot-run.png"))));
        QCOMPARE(run.size(), QSize(540, 960));
        QVERIFY(run != setup);
    }

    // A desktop window wider than tall: the teams side by side.
    void wide() {
        kt::test::MemoryLineUpStore lineUps;
        WindowFixture f({}, {&lineUps});
        f.fillTeams();
        f.window().resize(1280, 720);
        f.frames(2);
        const QImage wide = f.window().grab().toImage();
        QVERIFY(wide.save(artefactPath(QStringLiteral("screenshot-wide.png"))));
        QCOMPARE(wide.size(), QSize(1280, 720));
        f.click("LineUpsButton");
        QVERIFY(
            f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-lineups.png"))));
        f.click("LineUpCloseButton");
        f.click("InfoPageMainFunctionButton");
        f.click("InfoPageGettingStartedButton");
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-help.png"))));
        kt::openContactForm(f.session().calculator().context());
        f.settle();
        QVERIFY(
            f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-feedback.png"))));
    }

    // The speed scan panel with what was seen of three enemies, in both shapes.
    void speedScan() {
        WindowFixture f;
        f.openScanWithSightings();
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-scan.png"))));
        f.window().resize(1080, 556);
        f.settle();
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-scan.png"))));
        // Its help page, listed last in the info menu.
        f.click("SpeedScanCloseButton");
        f.click("InfoPageMainFunctionButton");
        QVERIFY(
            f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-help-menu.png"))));
        f.click("InfoPageSpeedScanButton");
        QVERIFY(
            f.window().grab().save(artefactPath(QStringLiteral("screenshot-wide-help-scan.png"))));
        f.window().resize(540, 960);
        f.settle();
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-help-scan.png"))));
        f.click("CloseInfoPagesButton");
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-help-menu.png"))));
    }

    // A monster selector's list open over the screen: the list is a window of its own, drawn
    // onto the screen's picture where it lies.
    void monsterList() {
        WindowFixture f;
        f.fillTeams();
        auto* box =
            dynamic_cast<kt::DropdownView*>(f.widget(*f.controls().slot(kt::SlotId::PB).dropdown));
        f.click(box);
        QVERIFY(box->popupList() != nullptr && box->popupList()->isVisible());
        QImage shot = f.window().grab().toImage();
        QPainter(&shot).drawPixmap(f.window().mapFromGlobal(box->popupList()->pos()),
                                   box->popupList()->grab());
        QVERIFY(shot.save(artefactPath(QStringLiteral("screenshot-monster-list.png"))));
    }

    void search() {
        WindowFixture f;
        f.fillTeams();
        const kt::SlotControls& pc = f.controls().slot(kt::SlotId::PC);
        f.click(f.widget(*pc.searchButton));
        QTest::keyClicks(f.widget(*pc.searchBox), "Chi");
        QVERIFY(f.window().grab().save(artefactPath(QStringLiteral("screenshot-search.png"))));

        // A tap elsewhere closes the list; the box closes a moment later.
        f.tap(QPoint(300, 20));
        f.frames(1);
        f.window().frames().runFrame(0.25);
    }
};

QTEST_MAIN(WindowScreenshotTest)
#include "window_screenshot_test.moc"
