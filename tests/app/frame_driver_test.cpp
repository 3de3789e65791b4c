#include <QTest>

#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

// The frame timer runs only while something needs frames, and sleeps otherwise.
class FrameDriverTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void anIdleSetUpSleeps() {
        WindowFixture f;
        f.fillTeams();
        f.window().frames().start();
        // Starting ticks at once, even with nothing to do; the sleep comes later, from the frames
        // themselves.
        QVERIFY(f.window().frames().ticking());
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
    }

    void aChangeWakesTheTimerForTheFramesItNeeds() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        f.window().frames().start();
        // The timer must be asleep first, or the ticking seen after the change would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);

        // A handler writes a text: the next frame shows the bars that resulted.
        f.session().calculator().slot(SlotId::PA).speedbar += 10;
        f.controls().slot(SlotId::PA).atbText->setText("changed");
        // No event loop turn lies between the text change and this check, so the wake-up has to
        // happen within the change itself.
        QVERIFY(f.window().frames().ticking());
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        // The frame wrote the bar's text over "changed", which shows that a frame ran and not just
        // that the timer stopped.
        QVERIFY(f.controls().slot(SlotId::PA).atbText->text() != "changed");
    }

    void theStartUpRunTicksUntilItCompletes() {
        WindowFixture f;
        f.fillTeams();
        f.window().frames().start();
        f.click(f.widget(*f.controls().startButton));
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 10000);
        QVERIFY(f.session().calculator().battle.maxCalcCompleted);
    }

    void aStartUpRunWhoseBarsStandStillSleeps() {
        WindowFixture f;
        for (SlotId id : kAllSlots) {
            // -114 cancels the roster's first monster (99 and the 15 % tower): speed 0.
            f.controls().slot(id).runeSpeedInput->setText("-114");
        }
        f.window().frames().start();
        f.click(f.widget(*f.controls().startButton));
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        QVERIFY(!f.session().calculator().battle.maxCalcCompleted);
    }

    void aPendingDelayedCallTicksUntilItRan() {
        WindowFixture f;
        f.window().frames().start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        SlotControls& pd = f.controls().slot(SlotId::PD);
        f.click(f.widget(*pd.searchButton));
        f.click("AppTitle");
        QVERIFY(pd.searchBox->visible());
        QVERIFY(f.window().frames().ticking());
        // The box is still visible right after the click on the title and hides later, so ticking
        // must last until then.
        QTRY_VERIFY_WITH_TIMEOUT(!pd.searchBox->visible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        QCOMPARE(f.session().clock().pending(), std::size_t{0});
    }

    void aHeldKeyTicksUntilItsRelease() {
        WindowFixture f;
        f.window().frames().start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        QTest::keyPress(&f.window(), Qt::Key_Space);
        // Long enough for several frames, so the key alone is what keeps the timer awake.
        QTest::qWait(100);
        QVERIFY(f.window().frames().ticking());
        QTest::keyRelease(&f.window(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
    }

    void aKeyHeldAsTheWindowLosesFocusStopsTicking() {
        WindowFixture f;
        f.window().frames().start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
        // The release goes to the window that took the focus, so this one never sees it.
        QTest::keyPress(&f.window(), Qt::Key_Space);
        QVERIFY(f.window().frames().ticking());
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&f.window(), &deactivate);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().frames().ticking(), 2000);
    }

    void aStoppedDriverStaysAsleepOnChanges() {
        WindowFixture f;
        f.controls().slot(SlotId::PA).atbText->setText("changed");
        QVERIFY(!f.window().frames().ticking());
    }
};

QTEST_MAIN(FrameDriverTest)
#include "frame_driver_test.moc"
