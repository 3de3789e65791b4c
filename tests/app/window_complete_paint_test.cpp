#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>

#include "app/app_look.h"
#include "screen/lineup_entry.h"
#include "support/memory_lineups.h"
#include "support/sample_lineups.h"

#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// What the window shows: its pixels as the platform holds them, not a fresh rendering.
QImage shown(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Takes what the window shows right after the first paint that follows `arm`, before anything
// else runs.
class FirstPaintAfter : public QObject {
  public:
    explicit FirstPaintAfter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstPaintAfter() override { qApp->removeEventFilter(this); }
    FirstPaintAfter(const FirstPaintAfter&) = delete;
    FirstPaintAfter& operator=(const FirstPaintAfter&) = delete;

    void arm() {
        armed_ = true;
        image = {};
    }
    QImage image;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            armed_ = false;
            // Queued: it runs once every widget of this paint has been drawn.
            QMetaObject::invokeMethod(
                this, [this] { image = shown(window_); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& window_;
    bool armed_ = false;
};

// What the window shows once nothing needs frames any more and every repaint is done; nothing
// when it never settles.
QImage settled(CalculatorWindow& window) {
    if (!QTest::qWaitFor([&] { return !window.frames().ticking(); }, 5000)) {
        return {};
    }
    QTest::qWait(50);
    return shown(window);
}

// Both teams filled in, the frames running, and a unit's rune field clicked into (by default
// the first unit's): its widget, for the keys.
QWidget* typingIntoARuneField(WindowFixture& f, SlotId slot = SlotId::PA) {
    f.fillTeams();
    f.window().frames().start();
    QWidget* rune = f.widget(*f.controls().slot(slot).runeSpeedInput);
    f.click(rune);
    return rune;
}

}  // namespace

// Every paint shows a finished screen: the numbers that follow from the set-up or from a key are
// there in the same paint as the rest, not in a later one.
class WindowCompletePaintTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        applyLook(*qApp);
        // A blinking caret would make two pictures of the same screen differ.
        QApplication::setCursorFlashTime(0);
    }

    void theFirstPaintIsTheSettledScreen() {
        CalculatorWindow window;
        FirstPaintAfter first(window);
        first.arm();
        window.show();
        QTRY_VERIFY(!first.image.isNull());
        QCOMPARE(first.image, settled(window));
    }

    void aLoadedLineUpIsCompleteAtItsFirstPaint() {
        test::MemoryLineUpStore store;
        store.save("sample", test::sampleLineUp());
        WindowFixture f({}, {&store, nullptr, false, false});
        f.window().frames().start();
        f.click("LineUpsButton");
        (void)settled(f.window());

        // The load replaces the screen once the click is over: the next paint is the new one's.
        QWidget* load = f.widget("LineUpLoadButton");
        QTest::mouseClick(load, Qt::LeftButton, {}, load->rect().center());
        FirstPaintAfter first(f.window());
        first.arm();
        QTRY_VERIFY(!first.image.isNull());
        QCOMPARE(lineUpOf(f.session().calculator()), test::sampleLineUp());
        QCOMPARE(first.image, settled(f.window()));
    }

    void aTypedKeyIsAnsweredInItsOwnPaint() {
        WindowFixture f;
        // Slot B's unit is the fastest and stays so: its row has no place to move to once the
        // typing pauses, so the settled screen is the key's answer.
        QWidget* rune = typingIntoARuneField(f, SlotId::PB);
        const QImage before = settled(f.window());

        FirstPaintAfter first(f.window());
        first.arm();
        QTest::keyClick(rune, Qt::Key_5);
        QTRY_VERIFY(!first.image.isNull());
        const QImage after = settled(f.window());
        QVERIFY(after != before);
        QCOMPARE(first.image, after);
    }

    // What the window shows after each change is what it paints afresh: no part of it missed
    // its repaint. The strip's chips are narrow at 50 turns, too narrow for their texts, which
    // change all the same and show once the chips are wide again.
    void whatIsShownIsWhatIsPaintedAfresh() {
        WindowFixture f;
        QWidget* rune = typingIntoARuneField(f);
        Dropdown& length = *f.controls().timeline.length;
        const int shortStrip = length.value();
        const struct {
            const char* change;
            std::function<void()> make;
        } changes[] = {
            {"a key, short strip", [&] { QTest::keyClick(rune, Qt::Key_5); }},
            {"50 turns", [&] { length.setValue(50 - kTimelineMinLength); }},
            {"a key, 50 turns", [&] { QTest::keyClick(rune, Qt::Key_Backspace); }},
            {"another key, 50 turns", [&] { QTest::keyClick(rune, Qt::Key_7); }},
            {"short strip again", [&] { length.setValue(shortStrip); }},
        };
        for (const auto& c : changes) {
            c.make();
            const QImage after = settled(f.window());
            QVERIFY2(!after.isNull(), c.change);
            QVERIFY2(after == f.window().grab().toImage(), c.change);
        }
    }
};

QTEST_MAIN(WindowCompletePaintTest)
#include "window_complete_paint_test.moc"
