#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/dropdown_view.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

QPoint windowPosition(WindowFixture& f, const Element& element) {
    return f.widget(element)->mapTo(&f.window(), QPoint(0, 0));
}

// The rank place a slot's row stands at.
std::size_t placeOf(WindowFixture& f, SlotId id) {
    const auto& places = f.controls().side(sideOf(id)).rankPositions;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k]->position() == f.controls().slot(id).row->position()) {
            return k;
        }
    }
    return places.size();
}

void addShapes() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("ending");
    for (const auto& [shape, size] :
         {std::pair{"phone", QSize(540, 960)}, std::pair{"wide", QSize(1080, 556)}}) {
        for (const auto& [how, ending] : {std::pair{"Enter", 0}, std::pair{"Tab", 1},
                                          std::pair{"tap elsewhere", 2}, std::pair{"a pause", 3}}) {
            QTest::newRow((std::string(shape) + ", " + how).c_str()) << size << ending;
        }
    }
}

// Ends the editing of `field` as the user does, or lets the typing pause.
void endEditing(WindowFixture& f, QWidget* field, int ending) {
    switch (ending) {
        case 0:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        case 2:
            f.click("AppTitle");
            break;
        default:
            f.window().frames().runFrame(1.5);
            break;
    }
    f.settle();
}

}  // namespace

// While the user types, the rows stay where they are, so the pointer stays over the unit being
// edited; the numbers follow every key. The rows take their new places once the editing ends or
// the typing pauses for 1.5 s.
class WindowRowPlacesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aRuneFieldsRowStaysPutWhileTyping_data() { addShapes(); }
    void aRuneFieldsRowStaysPutWhileTyping() {
        QFETCH(QSize, window);
        QFETCH(int, ending);
        WindowFixture f;
        f.fillTeamsAt(window);
        SlotControls& pd = f.controls().slot(SlotId::PD);
        QCOMPARE(placeOf(f, SlotId::PD), std::size_t{3});
        auto* field = f.widgetAs<QLineEdit>(pd.runeSpeedInput->name());
        const QPoint at = windowPosition(f, *pd.runeSpeedInput);
        f.click(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        std::string speed = pd.combatSpeedText->text();
        for (const char key : std::string("120")) {
            QTest::keyClicks(field, QString(QChar(key)));
            f.frames(1);
            QVERIFY(pd.combatSpeedText->text() != speed);
            speed = pd.combatSpeedText->text();
            QCOMPARE(windowPosition(f, *pd.runeSpeedInput), at);
            QCOMPARE(placeOf(f, SlotId::PD), std::size_t{3});
        }
        // It ranks first now, as the ranking already says.
        QVERIFY(f.session().calculator().screen.ranking(Side::Player).front().slot == SlotId::PD);
        QVERIFY(field->hasFocus());

        endEditing(f, field, ending);
        QCOMPARE(placeOf(f, SlotId::PD), std::size_t{0});
        QVERIFY(windowPosition(f, *pd.runeSpeedInput).y() < at.y());
        // A pause lets the rows follow; the field keeps the keyboard.
        QCOMPARE(field->hasFocus(), ending == 3);
    }

    void aSearchBoxMovesWithItsRowOnlyOnceTheTypingEnds_data() { addShapes(); }
    void aSearchBoxMovesWithItsRowOnlyOnceTheTypingEnds() {
        QFETCH(QSize, window);
        QFETCH(int, ending);
        WindowFixture f;
        f.fillTeamsAt(window);
        // Slot D's Bernard is unit 4; the first match of "Kab" is a faster unit.
        SlotControls& pd = f.controls().slot(SlotId::PD);
        f.click(f.widget(*pd.searchButton));
        auto* box = f.widgetAs<QLineEdit>(pd.searchBox->name());
        const QPoint at = windowPosition(f, *pd.searchBox);
        const int monster = pd.dropdown->value();
        QTest::keyClicks(box, "Kab");
        f.frames(1);
        QVERIFY(pd.dropdown->value() != monster);
        QVERIFY(f.session().calculator().screen.ranking(Side::Player).back().slot != SlotId::PD);
        QCOMPARE(windowPosition(f, *pd.searchBox), at);
        QCOMPARE(placeOf(f, SlotId::PD), std::size_t{3});

        auto* results = dynamic_cast<DropdownView*>(f.widget(*pd.searchResults));
        if (ending == 2 && results != nullptr && results->droppedList() != nullptr &&
            results->droppedList()->isVisible()) {
            QTest::keyClick(results->droppedList(), Qt::Key_Escape);
        }
        endEditing(f, box, ending);
        QVERIFY(placeOf(f, SlotId::PD) < 3);
        if (box->isVisible()) {
            QVERIFY(windowPosition(f, *pd.searchBox).y() < at.y());
        }
    }
};

QTEST_MAIN(WindowRowPlacesTest)
#include "window_row_places_test.moc"
