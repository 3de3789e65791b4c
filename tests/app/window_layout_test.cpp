#include <QTest>
#include <functional>

#include "screen/screen_definition.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Backgrounds lie under controls by design: a row's strip and screen-wide backdrops.
bool isBackground(const Element& e) {
    if (e.kind() != ElementKind::Image) {
        return false;
    }
    return e.hasMarker(markers::DataStripImage) ||
           (e.size().width >= kScreenSize.width && e.size().height >= kScreenSize.height);
}

bool isControl(const Element& e) {
    return e.kind() != ElementKind::Group && e.kind() != ElementKind::Rect &&
           e.tag() != "Blocker" && !isBackground(e);
}

struct Placed {
    QString name;
    QRect rect;
};

void collect(WindowFixture& f, const Element& e, std::vector<Placed>& out) {
    QWidget* w = f.renderer().widgetFor(e);
    if (w == nullptr || !w->isVisible()) {
        return;
    }
    if (isControl(e)) {
        const QString name = QString::fromStdString(
            e.name().empty() && e.parent() != nullptr ? e.parent()->name() : e.name());
        out.push_back({name, QRect(w->mapTo(&f.window(), QPoint(0, 0)), w->size())});
        // What a control holds (a mark's arrow and count) is part of it, not a neighbour.
        return;
    }
    for (const auto& child : e.children()) {
        collect(f, *child, out);
    }
}

// Pairs of visible controls that overlap, and controls that leave the screen.
QStringList layoutFaults(WindowFixture& f) {
    std::vector<Placed> placed;
    collect(f, f.tree().root(), placed);
    QStringList faults;
    const QRect screen = f.window().rect();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!screen.contains(placed[i].rect)) {
            faults << placed[i].name + QStringLiteral(" leaves the screen");
        }
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].rect.intersects(placed[j].rect)) {
                faults << placed[i].name + QStringLiteral(" overlaps ") + placed[j].name;
            }
        }
    }
    return faults;
}

// Visible controls under `from` that a tap on their middle does not reach (something lies on
// top of them).
QStringList unreachable(WindowFixture& f, const Element& from) {
    QStringList missed;
    std::function<void(const Element&)> visit = [&](const Element& e) {
        QWidget* w = f.renderer().widgetFor(e);
        if (w == nullptr || !w->isVisible()) {
            return;
        }
        const bool takesInput =
            e.kind() == ElementKind::Button || e.kind() == ElementKind::Toggle ||
            e.kind() == ElementKind::Dropdown || e.kind() == ElementKind::TextInput;
        if (takesInput) {
            QWidget* hit = f.window().childAt(w->mapTo(&f.window(), w->rect().center()));
            if (hit != w && !w->isAncestorOf(hit)) {
                missed << QString::fromStdString(e.name().empty() ? e.parent()->name() : e.name());
            }
        }
        for (const auto& child : e.children()) {
            visit(*child);
        }
    };
    visit(from);
    return missed;
}

}  // namespace

// No visible control covers another in either phase, at any window size.
class WindowLayoutTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void setupPhase() {
        WindowFixture f;
        QCOMPARE(layoutFaults(f), QStringList());
        f.fillTeams();
        QCOMPARE(layoutFaults(f), QStringList());
    }

    void runPhase() {
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        QCOMPARE(layoutFaults(f), QStringList());
        f.click(f.widget(*f.controls().hideAdvancedButton));
        QCOMPARE(layoutFaults(f), QStringList());
        f.click(f.widget(*f.controls().addTurnButton));
        f.frames(2);
        QCOMPARE(layoutFaults(f), QStringList());
    }

    void everyEffectShownAtOnce() {
        // The most a run can show: the effect panel, every mark, and a skill button at each spot.
        WindowFixture f;
        f.fillTeams();
        f.startRunToFirstTurn();
        for (Element* e : f.session().calculator().AdvanceScriptsArray) {
            e->show();
        }
        for (const SlotControls& s : f.controls().slots) {
            s.buffMark->show();
            s.debuffMark->show();
        }
        bool skillShown = false;
        for (Side side : kBothSides) {
            for (Element* skill : f.controls().side(side).skillElements) {
                skillShown = skillShown || skill->visible();
            }
        }
        if (!skillShown) {
            f.controls().side(Side::Player).skillElements[0]->show();
        }
        for (Side side : kBothSides) {
            for (Rect* spot : f.controls().side(side).skillHolderSpots) {
                f.controls().allUnitSpellsHolder->setPosition(spot->position());
                QCOMPARE(layoutFaults(f), QStringList());
            }
        }
    }

    void everyVisibleControlTakesItsTaps() {
        WindowFixture f;
        f.fillTeams();
        QCOMPARE(unreachable(f, f.tree().root()), QStringList());
        f.startRunToFirstTurn();
        f.click(f.widget(*f.controls().hideAdvancedButton));
        QCOMPARE(unreachable(f, f.tree().root()), QStringList());
        // A panel over the screen: its own controls take the taps.
        f.click(f.widget(*f.controls().infoButtons[0]));
        QCOMPARE(unreachable(f, *f.controls().infoPageMain), QStringList());
        f.click(f.widget(*f.controls().contactFormButton));
        QCOMPARE(unreachable(f, *f.controls().easyContactForm), QStringList());
    }

    void theLayoutScalesWithTheWindow() {
        WindowFixture f;
        QWidget* start = f.widget(*f.controls().startButton);
        const QSize small = start->size();
        f.window().resize(1080, 1920);
        f.settle();
        QCOMPARE(start->size(), small * 2);
        QCOMPARE(layoutFaults(f), QStringList());

        // A landscape window keeps the portrait screen whole, centred.
        f.window().resize(1280, 720);
        f.settle();
        QWidget* surface = f.renderer().surface();
        QCOMPARE(surface->height(), 720);
        QCOMPARE(surface->width(), 405);
        QCOMPARE(surface->x(), (1280 - 405) / 2);
        QCOMPARE(layoutFaults(f), QStringList());
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
