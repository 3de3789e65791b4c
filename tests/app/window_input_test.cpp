#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/dropdown_view.h"
#include "screen/help_handlers.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

void clickItem(QAbstractItemView* view, const QModelIndex& index) {
    // A row outside the visible part of a long list has no place in the viewport to click, so it
    // is scrolled in first.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QWidget* onlyBlockerWidget(WindowFixture& f) {
    const std::vector<Element*> blockers = f.tree().findByTag("Blocker");
    // Null stands for no blocker, for more than one, and for one without a widget, so a null check
    // in a test also covers the count.
    return blockers.size() == 1 ? f.renderer().widgetFor(*blockers.front()) : nullptr;
}

}  // namespace

// What the user does in the widgets goes into the tree through the same setters a script uses,
// so the calculator's handlers run as they do without a window.
class WindowInputTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void pickingAMonsterSetsItsSpeeds() {
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        auto* combo = dynamic_cast<DropdownView*>(f.widget(*pa.dropdown));
        const std::string baseBefore = pa.baseSpeedText->text();
        const std::string combatBefore = pa.combatSpeedText->text();

        combo->showPopup();
        QTRY_VERIFY(combo->popupList()->isVisible());
        QVERIFY(pa.dropdown->listOpen());
        // The list ignores a release that comes right after it opened (the opening click's own).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The row in the full list is the dropdown's value and the index into kRosterEntries, so
        // row 482 must give value 482 and that entry's base speed.
        clickItem(combo->popupList(), combo->model()->index(482, 0));
        f.settle();

        QCOMPARE(pa.dropdown->value(), 482);
        QVERIFY(pa.baseSpeedText->text() != baseBefore);
        QVERIFY(pa.combatSpeedText->text() != combatBefore);
        QCOMPARE(pa.baseSpeedText->text(), std::to_string(kRosterEntries[482].baseSpeed));
        // The list closed and took its click-catcher with it.
        QVERIFY(!pa.dropdown->listOpen());
        QVERIFY(f.tree().findByTag("Blocker").empty());
    }

    void typingARuneSpeedEditsTheField() {
        WindowFixture f;
        SlotControls& pb = f.controls().slot(SlotId::PB);
        // Set before combatBefore is read, so that the later difference comes from the typed runes
        // and not from the change of monster.
        pb.dropdown->setValue(482);
        const std::string combatBefore = pb.combatSpeedText->text();
        auto* field = qobject_cast<QLineEdit*>(f.widget(*pb.runeSpeedInput));

        f.click(field);
        QVERIFY(pb.runeSpeedInput->editing());
        QTest::keyClicks(field, "120");
        QCOMPARE(pb.runeSpeedInput->text(), std::string("120"));
        // The combat speed has changed while the field is still being edited: the handler runs on
        // typing, not when the editing ends.
        QVERIFY(pb.combatSpeedText->text() != combatBefore);

        // A tap elsewhere ends the editing.
        f.click("AppTitle");
        QVERIFY(!pb.runeSpeedInput->editing());
        QVERIFY(!field->hasFocus());
    }

    void typingPastAFieldsMaximumIsCut() {
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        auto* field = qobject_cast<QLineEdit*>(f.widget(*pa.runeSpeedInput));
        f.click(field);
        QTest::keyClicks(field, QString(40, '7'));
        QCOMPARE(field->text(), QString(32, '7'));
        QCOMPARE(pa.runeSpeedInput->text(), std::string(32, '7'));

        // The message field has no maximum of its own: it shows what the input kept.
        kt::openContactForm(f.session().calculator().context());
        f.settle();
        auto* message = qobject_cast<QPlainTextEdit*>(f.widget("ContactMessageInput"));
        QVERIFY(message != nullptr && message->isVisible());
        message->insertPlainText(QString(20'010, 'm'));
        QCOMPARE(message->toPlainText(), QString(20'000, 'm'));
        QCOMPARE(f.tree().findAs<TextInput>("ContactMessageInput")->text(),
                 std::string(20'000, 'm'));
    }

    void clickingAToggleFlipsIt() {
        WindowFixture f;
        SlotControls& pc = f.controls().slot(SlotId::PC);
        // A reference to the live slot, so the checks after each click read its current state.
        const UnitSlot& unit = f.session().calculator().slot(SlotId::PC);
        f.click(f.widget(*pc.swiftSetCheck));
        QVERIFY(pc.swiftSetCheck->on());
        QVERIFY(unit.swiftSet);
        f.click(f.widget(*pc.swiftSetCheck));
        QVERIFY(!pc.swiftSetCheck->on());
        QVERIFY(!unit.swiftSet);
    }

    void startShowsTheBarsAfterTheFirstTurn() {
        WindowFixture f;
        f.fillTeams();
        QVERIFY(f.widget("PlayerABars") == nullptr || !f.widget("PlayerABars")->isVisible());
        f.click(f.widget(*f.controls().startButton));
        QVERIFY(f.widget("PlayerABars") != nullptr && f.widget("PlayerABars")->isVisible());
        QVERIFY(!f.widget(*f.controls().startButton)->isVisible());
        QVERIFY(!f.session().calculator().battle.maxCalcCompleted);
        f.startRunToFirstTurn();
        QVERIFY(f.session().calculator().battle.maxCalcCompleted);
        QVERIFY(f.controls().slot(SlotId::PA).atbText->text() != "0.00");
        // The monster cannot be changed during the run, but still shows.
        auto* combo = dynamic_cast<DropdownView*>(f.widget("dropdownPlayerA"));
        QVERIFY(!combo->isEnabled());
        combo->showPopup();
        QVERIFY(combo->popupList() == nullptr || !combo->popupList()->isVisible());
        QVERIFY(!f.controls().slot(SlotId::PA).dropdown->listOpen());
        QCOMPARE(combo->currentText(), QStringLiteral("Tiana"));
    }

    void spaceReleasedOutsideTextFieldsReachesTheFrame() {
        WindowFixture f;
        // The release is sent to the window itself, so no text field takes it. The flag lasts for
        // one frame: the first frame shows it and the second clears it.
        QTest::keyRelease(&f.window(), Qt::Key_Space);
        f.frames(1);
        QVERIFY(f.session().keyboard().spaceReleasedThisFrame());
        f.frames(1);
        QVERIFY(!f.session().keyboard().spaceReleasedThisFrame());

        // Typed into a field, a space is text.
        auto* field = qobject_cast<QLineEdit*>(f.widget("playerARuneSpeedInput"));
        f.click(field);
        // keyClick() sends a press and a release, so a release does occur here, but the field
        // keeps it from the session's keyboard.
        QTest::keyClick(field, Qt::Key_Space);
        f.frames(1);
        QVERIFY(!f.session().keyboard().spaceReleasedThisFrame());
        QCOMPARE(field->text(), QStringLiteral(" "));
    }

    void searchingByNameThroughTheWidgets() {
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        f.click(f.widget(*pa.searchButton));
        auto* box = qobject_cast<QLineEdit*>(f.widget(*pa.searchBox));
        QVERIFY(box != nullptr && box->isVisible());
        QVERIFY(box->hasFocus());
        QVERIFY(pa.searchBox->editing());

        // Typing narrows the list under the box and picks the first match at once; the box
        // keeps the keyboard.
        QTest::keyClicks(box, "Chi");
        QCOMPARE(pa.dropdown->value(), 82);  // Chichi
        auto* results = dynamic_cast<DropdownView*>(f.widget(*pa.searchResults));
        QVERIFY(results != nullptr && results->droppedList() != nullptr);
        QVERIFY(results->droppedList()->isVisible());
        // Three names match, and the rows count within this narrowed list: row 2 is monster 84,
        // whereas in the full list row 482 is monster 482.
        QCOMPARE(results->droppedList()->model()->rowCount(), 3);
        QVERIFY(box->hasFocus());

        // Picking the third entry sets that monster; the box closes a moment after it lost
        // the keyboard.
        clickItem(results->droppedList(), results->droppedList()->model()->index(2, 0));
        f.settle();
        QCOMPARE(pa.dropdown->value(), 84);  // Chiwu
        QVERIFY(!pa.searchBox->editing());
        QVERIFY(!results->droppedList()->isVisible());
        // This frame lasts a sixtieth of a second, too short for the delayed close; the 0.25
        // second frame after it goes past the 0.2 seconds without any real waiting.
        f.frames(1);
        f.window().frames().runFrame(0.25);
        f.settle();
        QVERIFY(!box->isVisible());
    }

    void theTimerRunsFramesInRealTime() {
        WindowFixture f;
        f.fillTeams();
        f.click(f.widget(*f.controls().startButton));
        f.window().frames().start();
        QVERIFY(f.window().frames().intervalMs() >= 1);
        // The start-up run needs a few dozen frames; the bars are shown after it.
        QTRY_VERIFY_WITH_TIMEOUT(f.session().calculator().battle.maxCalcCompleted, 10000);
        // The delayed close of a search box waits 0.2 seconds of real time.
        f.click(f.widget(*f.controls().restartButton));
        SlotControls& pd = f.controls().slot(SlotId::PD);
        f.click(f.widget(*pd.searchButton));
        f.click("AppTitle");
        QVERIFY(pd.searchBox->visible());
        QTRY_VERIFY_WITH_TIMEOUT(!pd.searchBox->visible(), 5000);
    }

    void aListOpenedByTheCalculatorDropsDownAndPicks() {
        WindowFixture f;
        Dropdown& tower = *f.controls().side(Side::Player).towerDropdown;
        auto* view = dynamic_cast<DropdownView*>(f.widget(tower));
        // Opened on the element, the list appears as droppedList(); opened with showPopup() on the
        // view, it appears as popupList().
        tower.openList();
        f.settle();
        QVERIFY(view->droppedList() != nullptr && view->droppedList()->isVisible());
        QWidget* catcher = onlyBlockerWidget(f);
        QVERIFY(catcher != nullptr && catcher->isVisible());

        // Row 5 of this list is the value 5, shown as "5 %".
        clickItem(view->droppedList(), view->droppedList()->model()->index(5, 0));
        f.settle();
        QCOMPARE(tower.value(), 5);
        QCOMPARE(view->currentText(), QStringLiteral("5 %"));
        QVERIFY(!tower.listOpen());
        QVERIFY(!view->droppedList()->isVisible());
        QVERIFY(f.tree().findByTag("Blocker").empty());
    }

    void aClickOnTheCatcherClosesTheList() {
        WindowFixture f;
        Dropdown& tower = *f.controls().side(Side::Enemy).towerDropdown;
        tower.openList();
        f.settle();
        QWidget* catcher = onlyBlockerWidget(f);
        QVERIFY(catcher != nullptr);
        // The event goes straight to the catcher, so the point needs to lie inside it and nothing
        // checks what is on top there.
        QTest::mouseClick(catcher, Qt::LeftButton, {}, QPoint(20, 20));
        f.settle();
        QVERIFY(!tower.listOpen());
        QVERIFY(f.tree().findByTag("Blocker").empty());
        QCOMPARE(tower.value(), 15);  // the start value, unchanged
    }

    void aCatcherLeftBehindCatchesNothing() {
        WindowFixture f;
        Dropdown& tower = *f.controls().side(Side::Player).towerDropdown;
        tower.openList();
        tower.closeListImmediately();
        f.settle();
        QWidget* catcher = onlyBlockerWidget(f);
        QVERIFY(catcher != nullptr);
        QVERIFY(!catcher->isVisible());
        // So the start button right under it still takes the click.
        f.click(f.widget(*f.controls().startButton));
        QVERIFY(f.session().calculator().battle.running);
    }
};

// The test class is declared in a source file, so the moc output with its meta-object has to be
// included after it.
QTEST_MAIN(WindowInputTest)
#include "window_input_test.moc"
