/*
 * Works the dropdowns with the mouse, the keyboard and the accessibility interface, and checks
 * that element, box and popup list agree afterwards. A test sets the starting value through the
 * element, sends input to the box, to its list or to the window, and then compares the element's
 * value and open flag with what the widget shows. The target matters: an open list takes the keys,
 * while clicks sent to the window go through the popup first, as real ones do.
 */
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTest>
#include <string_view>

#include "app/dropdown_view.h"
#include "model/roster.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

using Keys = QList<Qt::Key>;

DropdownView* selectorOf(WindowFixture& f, SlotId slot) {
    return dynamic_cast<DropdownView*>(f.widget(*f.controls().slot(slot).dropdown));
}

// The slot's monster selector, set to `value` first.
DropdownView* selectorAt(WindowFixture& f, SlotId slot, int value) {
    // The value is set through the element, so no list opens and no key is spent on reaching the
    // starting row.
    f.controls().slot(slot).dropdown->setValue(value);
    return selectorOf(f, slot);
}

void press(WindowFixture& f, QWidget* target, const Keys& keys) {
    for (Qt::Key key : keys) {
        QTest::keyClick(target, key);
        // Each key is handled completely before the next is sent, so the second acts on the row
        // that the first one reached.
        f.settle();
    }
}

// A click as the window system delivers it: while a list is open, it goes to the list first.
void clickWindowAt(WindowFixture& f, QPoint windowPoint) {
    // Sent to the native window and not to a widget, because a click sent straight to a widget
    // would bypass the open popup.
    QTest::mouseClick(f.window().windowHandle(), Qt::LeftButton, {}, windowPoint);
    f.settle();
}

QPoint middleOf(WindowFixture& f, QWidget* widget) {
    return widget->mapTo(&f.window(), widget->rect().center());
}

// The first monster after `row`, going round, whose name starts with `prefix`.
int nextStartingWith(int row, std::string_view prefix) {
    // Starts one past the row and wraps at the end: from row 100 the first looked at is 101. The
    // last step comes back to the row itself, which is found if no other name matches.
    for (std::size_t i = 1; i <= kRosterSize; ++i) {
        const std::size_t at = (static_cast<std::size_t>(row) + i) % kRosterSize;
        const std::string_view name = kRosterEntries[at].name;
        // The name is a view with its own length, so the length is passed on instead of relying on
        // a closing zero.
        if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                .startsWith(QLatin1String(prefix.data(), static_cast<qsizetype>(prefix.size())),
                            Qt::CaseInsensitive)) {
            return static_cast<int>(at);
        }
    }
    // No row has this value, so a prefix that nothing matches makes the comparison fail.
    return -1;
}

}  // namespace

// The dropdowns as the user works them: a click or a key opens the list under the box, the
// list takes the keys until it closes, and every way of closing it takes its click-catcher
// with it.
class WindowDropdownTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aClickOpensTheListUnderTheBoxAtTheValue() {
        WindowFixture f;
        Dropdown& selector = *f.controls().slot(SlotId::PA).dropdown;
        DropdownView* box = selectorAt(f, SlotId::PA, 482);
        f.click(box);
        QVERIFY(box->popupList() != nullptr && box->popupList()->isVisible());
        QVERIFY(selector.listOpen());
        QCOMPARE(f.tree().findByTag("Blocker").size(), std::size_t{1});
        QCOMPARE(box->popupList()->currentIndex().row(), 482);
        const QRect list = box->popupList()->geometry();
        // Both sides are screen coordinates. A box 30 pixels high has rows 0 to 29, so y = 30 is
        // the first row below it and the list starts there without a gap.
        QCOMPARE(list.top(), box->mapToGlobal(QPoint(0, box->height())).y());
        QCOMPARE(list.width(), box->width());
    }

    void keysInTheOpenList_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("value");
        // The box starts at 10, so Down marks row 11, and Enter makes it the value.
        QTest::newRow("Enter takes the row moved to") << Keys{Qt::Key_Down, Qt::Key_Return} << 11;
        QTest::newRow("keypad Enter too") << Keys{Qt::Key_Up, Qt::Key_Enter} << 9;
        // Down has marked row 11 by then, but a marked row is not yet the value, so closing this
        // way leaves 10.
        QTest::newRow("Escape keeps the value") << Keys{Qt::Key_Down, Qt::Key_Escape} << 10;
        QTest::newRow("F4 closes as it opened") << Keys{Qt::Key_Down, Qt::Key_F4} << 10;
    }
    void keysInTheOpenList() {
        QFETCH(Keys, keys);
        QFETCH(int, value);
        WindowFixture f;
        Dropdown& selector = *f.controls().slot(SlotId::PB).dropdown;
        DropdownView* box = selectorAt(f, SlotId::PB, 10);
        f.click(box);
        QVERIFY(box->popupList()->isVisible());
        press(f, box->popupList(), keys);
        QCOMPARE(selector.value(), value);
        QVERIFY(!box->popupList()->isVisible());
        QVERIFY(!selector.listOpen());
        QVERIFY(f.tree().findByTag("Blocker").empty());
        // The box must also show the value, not the row that was last marked.
        QCOMPARE(box->currentIndex(), value);
    }

    void aClickOutsideClosesTheListAndChangesNothing() {
        WindowFixture f;
        Dropdown& selector = *f.controls().slot(SlotId::PA).dropdown;
        DropdownView* box = selectorAt(f, SlotId::PA, 20);
        f.click(box);
        QVERIFY(box->popupList()->isVisible());
        // The point is in window coordinates and has to stay clear of both the box and its list if
        // the layout changes.
        clickWindowAt(f, QPoint(500, 900));
        QVERIFY(!box->popupList()->isVisible());
        QCOMPARE(selector.value(), 20);
        QVERIFY(!selector.listOpen());
        QVERIFY(f.tree().findByTag("Blocker").empty());
    }

    void aClickOnTheBoxClosesItsOpenList() {
        WindowFixture f;
        DropdownView* box = selectorOf(f, SlotId::PA);
        f.click(box);
        QVERIFY(box->popupList()->isVisible());
        // The click must close the list and stop there; if it also reached the box as a fresh
        // click, the list would open again.
        clickWindowAt(f, middleOf(f, box));
        QVERIFY(!box->popupList()->isVisible());
        QVERIFY(!f.controls().slot(SlotId::PA).dropdown->listOpen());
        // Opening once more shows that the swallowed click left the box ready for use.
        f.click(box);
        QVERIFY(box->popupList()->isVisible());
    }

    void keysOnTheFocusedBox_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("Down") << Keys{Qt::Key_Down} << 101 << false;
        // Two steps from the starting value of 100 give 98, without opening the list.
        QTest::newRow("Up twice") << Keys{Qt::Key_Up, Qt::Key_Up} << 98 << false;
        // A closed box shows no page to jump by, so the expected move is a single row, as with
        // Down.
        QTest::newRow("PageDown") << Keys{Qt::Key_PageDown} << 101 << false;
        QTest::newRow("Home") << Keys{Qt::Key_Home} << 0 << false;
        QTest::newRow("End") << Keys{Qt::Key_End} << static_cast<int>(kRosterSize) - 1 << false;
        // At the last row there is no wrapping round, unlike the letter search.
        QTest::newRow("End, then Down stays")
            << Keys{Qt::Key_End, Qt::Key_Down} << static_cast<int>(kRosterSize) - 1 << false;
        QTest::newRow("Space opens") << Keys{Qt::Key_Space} << 100 << true;
        QTest::newRow("F4 opens") << Keys{Qt::Key_F4} << 100 << true;
        // The two letters make up one prefix, searched for from row 100.
        QTest::newRow("letters search")
            << Keys{Qt::Key_T, Qt::Key_I} << nextStartingWith(100, "ti") << false;
        // A repeated letter is not the prefix "tt": it goes to the next name with T, then to the
        // one after that, hence the nested call.
        QTest::newRow("one letter again moves on")
            << Keys{Qt::Key_T, Qt::Key_T} << nextStartingWith(nextStartingWith(100, "t"), "t")
            << false;
    }
    void keysOnTheFocusedBox() {
        QFETCH(Keys, keys);
        QFETCH(int, value);
        QFETCH(bool, listOpen);
        WindowFixture f;
        Dropdown& selector = *f.controls().slot(SlotId::PC).dropdown;
        DropdownView* box = selectorAt(f, SlotId::PC, 100);
        box->setFocus();
        press(f, box, keys);
        QCOMPARE(selector.value(), value);
        QCOMPARE(box->currentIndex(), value);
        QCOMPARE(selector.listOpen(), listOpen);
        // A box whose list was never opened may have no list yet, so null counts as closed.
        QCOMPARE(box->popupList() != nullptr && box->popupList()->isVisible(), listOpen);
    }

    void aLockedSelectorTakesNoKeys() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        DropdownView* box = selectorOf(f, SlotId::PA);
        // The run has to have locked the selector, or the keys below would be expected to work.
        QVERIFY(!box->isEnabled());
        const int before = f.controls().slot(SlotId::PA).dropdown->value();
        box->setFocus();
        // On an unlocked box the first key changes the value and the second opens the list, so
        // both effects are looked for.
        press(f, box, {Qt::Key_Down, Qt::Key_Space});
        QCOMPARE(f.controls().slot(SlotId::PA).dropdown->value(), before);
        QVERIFY(!f.controls().slot(SlotId::PA).dropdown->listOpen());
    }

    void assistiveTechnologyReadsAComboBox() {
        WindowFixture f;
        Dropdown& selector = *f.controls().slot(SlotId::PD).dropdown;
        DropdownView* box = selectorAt(f, SlotId::PD, 482);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->role(), QAccessible::ComboBox);
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("Tiana"));
        QVERIFY(!reader->state().expanded);
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions != nullptr);
        // Opens the list the way a screen reader would, with no mouse or key event.
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        f.settle();
        QVERIFY(selector.listOpen());
        // The same interface is asked again, so its state must be read from the box each time and
        // not remembered.
        QVERIFY(reader->state().expanded);
    }
};

QTEST_MAIN(WindowDropdownTest)
#include "window_dropdown_test.moc"
