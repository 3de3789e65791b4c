#include <QTemporaryDir>
#include <QTest>

#include "app/dropdown_view.h"
#include "app/painted_views.h"
#include "app/text_input_views.h"
#include "model/roster.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Whether `widget` is the kind of widget that shows `element`.
bool showsKind(const Element& element, QWidget* widget) {
    // dynamic_cast gives null for a null widget as well as for one of another class, so a missing
    // widget counts as the wrong kind.
    switch (element.kind()) {
        case ElementKind::Label:
            return dynamic_cast<LabelView*>(widget) != nullptr;
        case ElementKind::TextInput:
            // The cast to TextInput relies on the kind just matched. One element kind has two
            // widget classes, chosen by whether it takes several lines.
            return static_cast<const TextInput&>(element).multiLine()
                       ? dynamic_cast<MultiLineInputView*>(widget) != nullptr
                       : dynamic_cast<LineInputView*>(widget) != nullptr;
        case ElementKind::Dropdown:
            return dynamic_cast<DropdownView*>(widget) != nullptr;
        case ElementKind::Toggle:
            return dynamic_cast<ToggleView*>(widget) != nullptr;
        case ElementKind::Button:
            return dynamic_cast<ButtonView*>(widget) != nullptr;
        case ElementKind::Image:
            return dynamic_cast<ImageView*>(widget) != nullptr;
        case ElementKind::Gauge:
            return dynamic_cast<GaugeView*>(widget) != nullptr;
        case ElementKind::Group:
        case ElementKind::Rect:
            return dynamic_cast<ContainerView*>(widget) != nullptr;
    }
    // Reached when the kind is none of those listed, so a new kind fails the test until it gets a
    // case here.
    return false;
}

// Goes parent first, then each child with its whole subtree. The callback may show or hide
// elements, but must not add or remove children, since the loop above it is still going over them.
void visit(Element& e, const std::function<void(Element&)>& f) {
    f(e);
    for (const auto& child : e.children()) {
        visit(*child, f);
    }
}

// Every element's widget is shown exactly when the element and its ancestors are.
QStringList visibilityMismatches(WindowFixture& f) {
    QStringList wrong;
    visit(f.tree().root(), [&](Element& e) {
        QWidget* w = f.renderer().widgetFor(e);
        ContainerView* painter = f.renderer().painterOf(e);
        const bool shown = painter != nullptr ? painter->isVisible() && painter->showsPainted(e)
                                              : w != nullptr && w->isVisible();
        if (e.tag() != "Blocker" && shown != e.visible()) {
            wrong << QString::fromStdString(e.name().empty() ? e.caption() : e.name());
        }
    });
    return wrong;
}

QImage look(QWidget* w) {
    return w->grab().toImage();
}

// A passive element that its container paints, that container being its parent's widget, or,
// for the back and texts of a chip (which paints nothing itself), the chip's parent's widget.
bool paintedByItsContainer(WindowFixture& f, const Element& e) {
    ContainerView* painter = f.renderer().painterOf(e);
    if (painter == nullptr || e.parent() == nullptr || !painter->paints(e)) {
        return false;
    }
    const Element* chipParent =
        e.parent()->hasMarker("TimelineChip") ? e.parent()->parent() : nullptr;
    return painter == f.renderer().widgetFor(*e.parent()) ||
           (chipParent != nullptr && painter == f.renderer().widgetFor(*chipParent));
}

}  // namespace

// The window's widgets mirror the tree: one per element, of the element's kind (or, for the
// leading passive children of a container, the container's painting), shown with it, and
// updated by the tree's changes without turning them into user edits.
class WindowBuildTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyElementHasAWidgetOfItsKind() {
        WindowFixture f;
        // What is visible has its widget from the start...
        visit(f.tree().root(), [&](Element& e) {
            if (e.visible()) {
                // A failed check returns from the lambda, not from the test, so the walk goes on
                // and further faults are reported too.
                QVERIFY2(f.renderer().widgetFor(e) != nullptr || paintedByItsContainer(f, e),
                         e.name().c_str());
            }
        });
        // ...and what starts hidden gets its widget when first shown.
        visit(f.tree().root(), [](Element& e) { e.show(); });
        int named = 0;
        int painted = 0;
        visit(f.tree().root(), [&](Element& e) {
            if (paintedByItsContainer(f, e)) {
                // An element is either painted or has a widget; having both would draw it twice.
                QVERIFY2(f.renderer().widgetFor(e) == nullptr, e.name().c_str());
                // Nameless elements add nothing, because the total is compared with the tree's
                // list of named elements.
                painted += e.name().empty() ? 0 : 1;
                return;
            }
            QWidget* w = f.renderer().widgetFor(e);
            QVERIFY2(w != nullptr, e.name().c_str());
            QVERIFY2(showsKind(e, w), e.name().c_str());
            QVERIFY2(w->isVisible(), e.name().c_str());
            if (!e.name().empty()) {
                QCOMPARE(w->objectName(), QString::fromStdString(e.name()));
                ++named;
            }
        });
        QCOMPARE(named + painted, static_cast<int>(f.tree().namedElements().size()));
        // Without at least one named painted element, the branch above would have gone untested.
        QVERIFY(painted > 0);
    }

    void aPaintedElementThatAControlMovesOverGetsItsOwnWidget() {
        WindowFixture f;
        // A painted element with a control before it among its siblings.
        Element* painted = nullptr;
        Element* control = nullptr;
        visit(f.tree().root(), [&](Element& e) {
            // The first painted element with a button before it is kept, and later ones are
            // skipped. The parent used below is not null, as paintedByItsContainer has checked it.
            if (painted != nullptr || !e.visible() || !paintedByItsContainer(f, e)) {
                return;
            }
            for (const auto& sibling : e.parent()->children()) {
                // Siblings from the element itself onwards come later in the order and are in
                // front of it anyway.
                if (sibling.get() == &e) {
                    break;
                }
                if (sibling->visible() && f.renderer().widgetFor(*sibling) != nullptr &&
                    sibling->kind() == ElementKind::Button) {
                    // The loop does not stop here, so with several buttons before the element the
                    // nearest one is taken.
                    painted = &e;
                    control = sibling.get();
                }
            }
        });
        QVERIFY(painted != nullptr);
        // A container's own painting lies behind its child widgets, so the button would now cover
        // the painted element.
        control->setPosition(painted->position());
        f.settle();
        QWidget* own = f.renderer().widgetFor(*painted);
        QVERIFY(own != nullptr && own->isVisible());
        // The container must give up painting it once it has a widget.
        QVERIFY(f.renderer().painterOf(*painted) == nullptr);
        // It stays in front of the control that came before it.
        QWidget* parent = f.renderer().widgetFor(*painted->parent());
        // childAt returns the topmost child at a point in the parent's coordinates, which are also
        // those of geometry().
        QCOMPARE(parent->childAt(own->geometry().center()), own);
    }

    void aControlUnderAnEmptyStretchOfAPanelTakesItsTaps() {
        // The turn-order strip spans the control bar; the toggle in its free right half lies
        // under it. The strip takes clicks only on its chips, whether the toggle was there when
        // the strip was placed or was shown later.
        WindowFixture f;
        Toggle& toggle = *f.controls().tune.opponentToggle;
        const auto tapLandsOnToggle = [&] {
            QWidget* w = f.widget(toggle);
            const QWidget* hit = f.window().childAt(w->mapTo(&f.window(), w->rect().center()));
            // childAt may return a widget inside the toggle, which counts as a hit on the toggle
            // too.
            return w->isVisible() && (hit == w || w->isAncestorOf(hit));
        };
        QVERIFY(tapLandsOnToggle());
        // Placed anew while the toggle is hidden, the strip has nothing under it to let through.
        toggle.hide();
        // The new size makes the layout place the strip again while the toggle is hidden.
        f.window().resize(f.window().width() + 60, f.window().height() + 100);
        f.settle();
        toggle.show();
        f.settle();
        QVERIFY(tapLandsOnToggle());
    }

    void widgetsMadeLaterKeepTheTreeOrder() {
        // The search box, made when first shown, lies in front of the selector it covers.
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        // This must hold first: a box that already had its widget would not test a late one.
        QVERIFY(f.widget(*pa.searchBox) == nullptr);
        pa.searchBox->show();
        QWidget* box = f.widget(*pa.searchBox);
        QVERIFY(box != nullptr && box->isVisible());
        QWidget* row = f.widget(*pa.row);
        // A widget made late is stacked on top by default, so the check that follows for the mark
        // covers a second one made after it.
        QCOMPARE(row->childAt(box->geometry().center()), box);
        // The buff mark, made later, lies in front of the row's strip.
        pa.buffMark->show();
        QWidget* mark = f.widget(*pa.buffMark);
        QWidget* hit = row->childAt(mark->geometry().center());
        QVERIFY(hit == mark || mark->isAncestorOf(hit));
    }

    void widgetsAreShownWithTheirElements() {
        WindowFixture f;
        QCOMPARE(visibilityMismatches(f), QStringList());
        f.fillTeams();
        f.startRunToFirstTurn();
        QCOMPARE(visibilityMismatches(f), QStringList());
        // Restarting hides and shows elements again, which must leave no widget behind in its old
        // state.
        f.click(f.widget(*f.controls().restartButton));
        QCOMPARE(visibilityMismatches(f), QStringList());
    }

    void monsterSelectorsShareOneOptionModel() {
        WindowFixture f;
        QAbstractItemModel* shared = nullptr;
        for (SlotId slot : kAllSlots) {
            auto* combo = dynamic_cast<DropdownView*>(f.widget(*f.controls().slot(slot).dropdown));
            QVERIFY(combo != nullptr);
            QCOMPARE(combo->count(), static_cast<int>(kRosterSize));
            // The first slot supplies the model that the later slots are held to. Comparing
            // pointers, not contents, is what shows that there is one model.
            if (shared == nullptr) {
                shared = combo->model();
            }
            QCOMPARE(combo->model(), shared);
        }
        // Ties the row number to the roster's order; other tests here pick this monster by the
        // same number.
        QCOMPARE(shared->index(482, 0).data().toString(), QStringLiteral("Tiana"));
    }

    void optionListsChangedByTheCalculatorReachTheirDropdown() {
        WindowFixture f;
        Dropdown& results = *f.controls().slot(SlotId::PC).searchResults;
        results.show();
        auto* combo = dynamic_cast<DropdownView*>(f.widget(results));
        results.clearOptions();
        results.addOptions({"Chichi", "Chilling", "Chiwu"});
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("Chiwu"));
        // The widget has to follow this setter just as it follows setValue.
        results.setValueWithoutNotify(1);
        QCOMPARE(combo->currentIndex(), 1);
        results.clearOptions();
        QCOMPARE(combo->count(), 0);
        // The monster selectors still share their model, untouched.
        auto* selector =
            dynamic_cast<DropdownView*>(f.widget(*f.controls().slot(SlotId::PC).dropdown));
        // Clearing the results must not have emptied the list that the selectors share.
        QCOMPARE(selector->count(), static_cast<int>(kRosterSize));
    }

    void optionsWithPicturesShowThem() {
        WindowFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("flag.png"));
        QImage flag(16, 11, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(file));
        Dropdown& tower = *f.controls().side(Side::Enemy).towerDropdown;
        tower.addOption(
            {"With a picture", std::make_shared<const Picture>(Picture{file.toStdString()})});
        tower.addOption({"Without", std::make_shared<const Picture>(Picture{"no/such.png"})});
        auto* combo = dynamic_cast<DropdownView*>(f.widget(tower));
        // Both options were appended, so they are the last two: with 5 options in all, the picture
        // is at 3 and the one without at 4.
        const int withPicture = combo->count() - 2;
        QVERIFY(!combo->itemIcon(withPicture).isNull());
        // A picture file that cannot be loaded leaves the option without an icon, and the option
        // itself stays in the list.
        QVERIFY(combo->itemIcon(withPicture + 1).isNull());
        QVERIFY(combo->itemIcon(0).isNull());
    }

    void treeChangesReachTheirWidgets() {
        WindowFixture f;
        SlotControls& pb = f.controls().slot(SlotId::PB);

        pb.dropdown->setValue(44);
        // No settle comes first: the widget must be up to date as soon as the setter returns.
        QCOMPARE(dynamic_cast<DropdownView*>(f.widget(*pb.dropdown))->currentText(),
                 QStringLiteral("Bastet"));

        pb.runeSpeedInput->setText("77");
        QCOMPARE(qobject_cast<QLineEdit*>(f.widget(*pb.runeSpeedInput))->text(),
                 QStringLiteral("77"));

        // Text drawn on screen is compared as a picture, before and after the change.
        const QImage before = f.look(*pb.combatSpeedText);
        pb.combatSpeedText->setText("999");
        QVERIFY(f.look(*pb.combatSpeedText) != before);

        QWidget* toggle = f.widget(*pb.swiftSetCheck);
        const QImage off = look(toggle);
        pb.swiftSetCheck->setOn(true);
        QVERIFY(look(toggle) != off);

        // The gauge becomes visible with the run, and its picture can be taken from then on.
        f.click(f.widget(*f.controls().startButton));
        QVERIFY(pb.atb->visible());
        const QImage empty = f.look(*pb.atb);
        // A null picture would differ from the next one and let the last check pass for the wrong
        // reason.
        QVERIFY(!empty.isNull());
        pb.atb->setFill(0.5f);
        QVERIFY(f.look(*pb.atb) != empty);
    }

    void aRowMovesWhenItsUnitTakesAnotherRank() {
        WindowFixture f;
        SlotControls& pd = f.controls().slot(SlotId::PD);
        const SideControls& side = f.controls().side(Side::Player);
        QWidget* row = f.widget(*pd.row);
        // The index counts from 0, so this is the fourth rank. geometry() is relative to the
        // parent, so the comparison needs the row and the rank position to share one origin.
        QCOMPARE(row->geometry(), f.widget(*side.rankPositions[3])->geometry());
        pd.dropdown->setValue(482);
        // The added speed lifts the unit from the fourth rank to the first, and the same row
        // widget moves there at once.
        pd.runeSpeedInput->setText("200");
        QCOMPARE(row->geometry(), f.widget(*side.rankPositions[0])->geometry());
    }

    void updatesFromTheTreeDoNotComeBackAsEdits() {
        WindowFixture f;
        SlotControls& pa = f.controls().slot(SlotId::PA);
        int monsterEvents = 0;
        int runeEvents = 0;
        // The handlers already in place are kept and called from the counting ones, so the
        // calculator still reacts as usual.
        auto monster = pa.dropdown->onValueChanged;
        auto rune = pa.runeSpeedInput->onTextChanged;
        pa.dropdown->onValueChanged = [&] {
            ++monsterEvents;
            monster();
        };
        pa.runeSpeedInput->onTextChanged = [&] {
            ++runeEvents;
            rune();
        };
        pa.dropdown->setValue(12);
        pa.runeSpeedInput->setText("50");
        // Lets queued events arrive, so that a late echo from the widget would be counted as well.
        f.settle();
        // One change in the tree gives one event. A widget that reported the update back as an
        // edit would make it two.
        QCOMPARE(monsterEvents, 1);
        QCOMPARE(runeEvents, 1);
        QCOMPARE(pa.dropdown->value(), 12);
    }
};

QTEST_MAIN(WindowBuildTest)
#include "window_build_test.moc"
