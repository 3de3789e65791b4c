#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "../screen/mail_account_services.h"
#include "app/dropdown_view.h"
#include "app/focus_chain.h"
#include "app/painted_views.h"
#include "window_fixture.h"

using kt::testing::addPhoneAndWideRows;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

// At file scope, so that both outlive the fixtures that are given them; whatever they keep carries
// over from one test to the next.
kt::test::RecordingMailer mailer;
kt::test::AsciiText plainText;

// The widget's top left corner in window coordinates, which makes widgets with different parents
// comparable.
QPoint windowPosition(WindowFixture& f, QWidget* widget) {
    return widget->mapTo(&f.window(), QPoint(0, 0));
}

void pressKey(WindowFixture& f, Qt::Key key) {
    // Before the first Tab nothing may have the focus; the key then goes to the window, because
    // QTest needs a widget to send it to.
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &f.window();
    QTest::keyClick(target, key);
    f.settle();
}

// The chain of a window of that size with both teams filled in.
std::vector<QWidget*> filledChain(WindowFixture& f, QSize window) {
    f.fillTeamsAt(window);
    return focusChain(*f.renderer().surface());
}

void pressTab(WindowFixture& f, bool forward = true) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    pressKey(f, forward ? Qt::Key_Tab : Qt::Key_Backtab);
}

}  // namespace

// The desktop habits: Tab through the reachable controls in screen order, Enter ends the
// editing, Escape closes one level, and a re-ranking leaves the focus where it was.
class WindowKeyboardTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tabVisitsTheControlsInChainOrder() {
        WindowFixture f;
        const std::vector<QWidget*> chain = focusChain(*f.renderer().surface());
        QVERIFY(chain.size() > 40);
        std::vector<QWidget*> visited;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            pressTab(f);
            visited.push_back(QApplication::focusWidget());
        }
        QVERIFY(visited == chain);
        // Shift+Tab steps back, and wraps around from the first.
        pressTab(f);
        QCOMPARE(QApplication::focusWidget(), chain.front());
        pressTab(f, false);
        QCOMPARE(QApplication::focusWidget(), chain.back());
        pressTab(f, false);
        QCOMPARE(QApplication::focusWidget(), chain[chain.size() - 2]);
    }

    // Reading order in either shape: the top bar, your team row by row (each row left to
    // right, fields and buttons alike), Start and Mirror, the strip, the enemy team.
    void theChainIsReadingOrderInBothShapes_data() { addPhoneAndWideRows(QSize(1080, 556)); }
    void theChainIsReadingOrderInBothShapes() {
        QFETCH(QSize, window);
        WindowFixture f;
        const std::vector<QWidget*> chain = filledChain(f, window);
        const auto at = [&](QWidget* w) { return std::find(chain.begin(), chain.end(), w); };
        std::vector<QWidget*> expected;
        for (const char* name :
             {"HideRTAAndActivateArenaButton", "InfoPageMainFunctionButton",
              "playerLeaderSkillToggle", "dropdownPlayerB", "playerBSearchButton",
              "playerBRuneSpeedInput", "playerBSwiftSetCheck", "dropdownPlayerD",
              "playerDSearchButton", "playerDRuneSpeedInput", "playerDSwiftSetCheck"}) {
            expected.push_back(f.widget(name));
        }
        // Slot B's Kabilla is unit 1, on the top row; slot D's Bernard is unit 4, at the bottom.
        expected.push_back(f.widget(*f.controls().startButton));
        expected.push_back(f.widget("EnemyAutoBuildButton"));
        expected.push_back(f.widget("TimelineLengthDropdown"));
        expected.push_back(f.widget(*f.controls().timeline.chips[0].chip));
        expected.push_back(f.widget("enemyPlayerLeaderSkillToggle"));
        expected.push_back(f.widget("dropdownEnemyPlayerA"));
        expected.push_back(f.widget("EnemyPlayerASearchButton"));
        expected.push_back(f.widget("enemyPlayerARuneSpeedInput"));
        for (std::size_t k = 1; k < expected.size(); ++k) {
            QVERIFY(at(expected[k]) != chain.end());
            QVERIFY2(at(expected[k - 1]) < at(expected[k]), qPrintable(expected[k]->objectName()));
        }
    }

    // A chip with the keyboard is marked, in either shape.
    void aFocusedChipIsMarked_data() { theChainIsReadingOrderInBothShapes_data(); }
    void aFocusedChipIsMarked() {
        QFETCH(QSize, window);
        WindowFixture f;
        f.fillTeamsAt(window);
        QWidget* chip = f.widget(*f.controls().timeline.chips[0].chip);
        const QImage before = f.window()
                                  .grab(chip->geometry().translated(
                                      chip->parentWidget()->mapTo(&f.window(), QPoint(0, 0))))
                                  .toImage();
        chip->setFocus(Qt::TabFocusReason);
        f.settle();
        QVERIFY(chip->hasFocus());
        const QImage after = f.window()
                                 .grab(chip->geometry().translated(
                                     chip->parentWidget()->mapTo(&f.window(), QPoint(0, 0))))
                                 .toImage();
        QVERIFY(before != after);
    }

    // Side by side, Tab still takes your team's rows before the enemy's.
    void aWideWindowTabsThroughOneTeamThenTheOther() {
        WindowFixture f;
        f.window().resize(1280, 720);
        f.settle();
        const std::vector<QWidget*> chain = focusChain(*f.renderer().surface());
        const auto at = [&](const char* name) {
            // A widget that is not in the chain gets the index chain.size(), which is larger than
            // the index of those that are.
            return std::find(chain.begin(), chain.end(), f.widget(name)) - chain.begin();
        };
        // Rules out that index for this field; otherwise "A before D" would hold even if D were
        // missing from the chain.
        QVERIFY(at("playerDRuneSpeedInput") < static_cast<long>(chain.size()));
        QVERIFY(at("playerARuneSpeedInput") < at("playerDRuneSpeedInput"));
        QVERIFY(at("playerDRuneSpeedInput") < at("dropdownEnemyPlayerA"));
        QVERIFY(at("dropdownEnemyPlayerA") < at("enemyPlayerDRuneSpeedInput"));
    }

    // The turn-order strip's length, its skills switch and the tune marks' switch on its line
    // are fields like the rows' ones; its chips are buttons.
    void theTurnOrderStripIsInTheChainInBothShapes_data() { addPhoneAndWideRows(QSize(1280, 720)); }
    void theTurnOrderStripIsInTheChainInBothShapes() {
        QFETCH(QSize, window);
        WindowFixture f;
        const std::vector<QWidget*> chain = filledChain(f, window);
        const auto at = [&](QWidget* w) { return std::find(chain.begin(), chain.end(), w); };
        const TimelineStripControls& strip = f.controls().timeline;
        for (const Element* e : {static_cast<const Element*>(strip.length),
                                 static_cast<const Element*>(strip.playSkills),
                                 static_cast<const Element*>(f.controls().tune.opponentToggle),
                                 static_cast<const Element*>(strip.chips[0].chip)}) {
            QVERIFY2(at(f.widget(*e)) != chain.end(), e->name().c_str());
        }
        QVERIFY(at(f.widget("playerDRuneSpeedInput")) < at(f.widget(*strip.length)));
        QVERIFY(at(f.widget(*strip.length)) < at(f.widget(*strip.playSkills)));
    }

    void tabInTheFeedbackFormMovesFromFieldToField() {
        WindowFixture f(kt::test::withMailAccount(mailer, plainText));
        f.click("InfoPageMainFunctionButton");
        f.click("ContactFormButton");
        auto* name = f.widgetAs<QLineEdit>("ContactNameInput");
        f.click(name);
        // Typed into whatever has the focus, not into a named field, so a Tab that went astray
        // would put its text in the wrong input and show up in the checks of the tree below.
        QTest::keyClicks(QApplication::focusWidget(), "Ann");
        pressTab(f);
        QTest::keyClicks(QApplication::focusWidget(), "ann@example.org");
        pressTab(f);
        QCOMPARE(QApplication::focusWidget(), f.widget("ContactCountryDropdown"));
        pressTab(f);
        QCOMPARE(QApplication::focusWidget(), f.widget("ContactMessageInput"));
        QTest::keyClicks(QApplication::focusWidget(), "Hi");
        pressTab(f);
        QCOMPARE(QApplication::focusWidget(), f.widget("ContactSubmitButton"));
        const ElementTree& tree = f.tree();
        QCOMPARE(tree.findAs<TextInput>("ContactNameInput")->text(), std::string("Ann"));
        QCOMPARE(tree.findAs<TextInput>("ContactEmailInput")->text(),
                 std::string("ann@example.org"));
        QCOMPARE(tree.findAs<TextInput>("ContactMessageInput")->text(), std::string("Hi"));
        // Nothing under the form is in the chain.
        for (QWidget* w : focusChain(*f.renderer().surface())) {
            // The chain is computed afresh with the form open, so a control of the main screen
            // left in it would show by its name.
            QVERIFY2(w->objectName().startsWith(QStringLiteral("Contact")),
                     qPrintable(w->objectName()));
        }
    }

    void enterEndsTheEditing() {
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        auto* field = f.widgetAs<QLineEdit>(pa.runeSpeedInput->name());
        f.click(field);
        QTest::keyClicks(field, "12");
        QTest::keyClick(field, Qt::Key_Return);
        f.settle();
        QVERIFY(!pa.runeSpeedInput->editing());
        QVERIFY(!field->hasFocus());
        // Enter keeps the typed text; it ends the editing without undoing it.
        QCOMPARE(pa.runeSpeedInput->text(), std::string("12"));
    }

    void escapeClosesOneLevelPerPress() {
        WindowFixture f(kt::test::withMailAccount(mailer, plainText));
        const ElementTree& tree = f.tree();
        f.click(f.widget(*f.controls().slot(SlotId::PB).searchButton));
        f.click("InfoPageMainFunctionButton");
        f.click("InfoPageSwiftRunesButton");
        // Three levels are open here: the search box, the info page and the rune page on top of
        // it. The first press may take away just the rune page.
        pressKey(f, Qt::Key_Escape);
        QVERIFY(!tree.find("infoPage1")->visible());
        QVERIFY(tree.find("infoPageMain")->visible());
        f.click("ContactFormButton");
        f.click("ContactNameInput");
        struct Step {
            const char* closed;
            const char* stillOpen;
        };
        // The focus is in a text field of the form when the first step runs, and that press must
        // still close the form. What one step expects to stay open is what the next one closes, so
        // a press that closed two levels would fail.
        for (const Step& step : {Step{"EasyContactFormReference", "infoPageMain"},
                                 Step{"infoPageMain", "playerBSearchBoxInput"},
                                 Step{"playerBSearchBoxInput", "playerBSearchButton"}}) {
            pressKey(f, Qt::Key_Escape);
            QVERIFY2(!tree.find(step.closed)->visible(), step.closed);
            QVERIFY2(tree.find(step.stillOpen)->visible(), step.stillOpen);
        }
        QVERIFY(!f.controls().searchInputBackGround->visible());
    }

    // The row stays under the pointer while the user types, and moves up once the typing
    // pauses: the field keeps the keyboard all the while.
    void focusStaysInAFieldWhoseRowMovesUp() {
        WindowFixture f;
        SlotControls& pd = f.controls().slot(SlotId::PD);
        auto* field = f.widgetAs<QLineEdit>(pd.runeSpeedInput->name());
        const int before = windowPosition(f, field).y();
        f.click(field);
        QTest::keyClicks(field, "20");
        f.settle();
        QCOMPARE(windowPosition(f, field).y(), before);
        f.window().frames().runFrame(1.5);
        f.settle();
        QVERIFY(windowPosition(f, field).y() < before);  // ranked first: its row moved up
        QVERIFY(field->hasFocus());
        QVERIFY(pd.runeSpeedInput->editing());
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QCOMPARE(pd.runeSpeedInput->text(), std::string("200"));
    }

    // The search box goes 0.2 s after the user leaves it, with its list and the backdrop, and
    // Find then opens it again.
    void searchBoxClosesAfterAPickEnterOrATapElsewhere_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("pick") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("tap elsewhere") << 2;
    }
    void searchBoxClosesAfterAPickEnterOrATapElsewhere() {
        QFETCH(int, how);
        WindowFixture f;
        SlotControls& pc = f.controls().slot(SlotId::PC);
        f.click(f.widget(*pc.searchButton));
        auto* box = f.widgetAs<QLineEdit>(pc.searchBox->name());
        QTest::keyClicks(box, "Chi");
        f.settle();
        auto* results = dynamic_cast<DropdownView*>(f.widget(*pc.searchResults));
        QVERIFY(results != nullptr && results->droppedList() != nullptr);
        if (how == 0) {
            // The third match is clicked directly in the list, which takes the keyboard away from
            // the box.
            QAbstractItemView* list = results->droppedList();
            const QModelIndex third = list->model()->index(2, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(third).center());
        } else if (how == 1) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            // An open list could take the tap meant for the title, so Escape goes to the list
            // itself first; that leaves the box to be closed by the tap.
            if (results->droppedList()->isVisible()) {
                QTest::keyClick(results->droppedList(), Qt::Key_Escape);
            }
            f.click("AppTitle");
        }
        f.settle();
        QVERIFY(!pc.searchBox->editing());
        f.frames(1);
        // A single frame of 0.25 seconds exceeds the 0.2 second delay, so the box must be gone
        // after it.
        f.window().frames().runFrame(0.25);
        f.settle();
        QVERIFY(!box->isVisible());
        QVERIFY(!pc.searchResults->visible());
        QVERIFY(!f.controls().searchInputBackGround->visible());
        // Opening the box again shows that the close left nothing behind that blocks the button,
        // whichever of the three ways was used.
        f.click(f.widget(*pc.searchButton));
        QVERIFY(box->isVisible());
        QVERIFY(f.controls().searchInputBackGround->visible());
    }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
