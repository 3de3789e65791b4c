#include <QScrollArea>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/theme.h"
#include "screen/help_handlers.h"
#include "screen/screen_definition.h"
#include "support/memory_lineups.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

// Backgrounds lie under controls by design: a row's strip and screen-wide backdrops.
bool isBackground(const Element& e) {
    if (e.kind() != ElementKind::Image) {
        return false;
    }
    const Size screen = e.tree()->root().size();
    return e.hasMarker(markers::DataStripImage) ||
           (e.size().width >= screen.width && e.size().height >= screen.height);
}

bool isControl(const Element& e) {
    return e.kind() != ElementKind::Group && e.kind() != ElementKind::Rect &&
           e.tag() != "Blocker" && !isBackground(e);
}

struct Placed {
    QString name;
    QRect rect;
};

// Where a widget shows in the window: its rectangle, cut to each of its parents' (the strip's
// chips page through a window of their own).
QRect shownRect(WindowFixture& f, const QWidget& w) {
    QRect r(w.mapTo(&f.window(), QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &f.window();
         p = p->parentWidget()) {
        r &= QRect(p->mapTo(&f.window(), QPoint(0, 0)), p->size());
    }
    return r;
}

void collect(WindowFixture& f, const Element& e, std::vector<Placed>& out) {
    QWidget* w = f.renderer().widgetFor(e);
    if (w == nullptr || !w->isVisible()) {
        return;
    }
    if (isControl(e)) {
        const QString name = QString::fromStdString(
            e.name().empty() && e.parent() != nullptr ? e.parent()->name() : e.name());
        const QRect shown = shownRect(f, *w);
        if (!shown.isEmpty()) {
            out.push_back({name, shown});
        }
        // What a control holds (a mark's arrow and count) is part of it, not a neighbour.
        return;
    }
    for (const auto& child : e.children()) {
        collect(f, *child, out);
    }
}

// Pairs of visible controls under `from` that overlap, and controls that leave the screen.
QStringList layoutFaults(WindowFixture& f, const Element* from = nullptr) {
    std::vector<Placed> placed;
    collect(f, from != nullptr ? *from : f.tree().root(), placed);
    QStringList faults;
    const QRect screen = f.renderer().surface()->rect().translated(
        f.renderer().surface()->mapTo(&f.window(), QPoint(0, 0)));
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
        const QRect shown = shownRect(f, *w);
        if (takesInput && !shown.isEmpty()) {
            QWidget* hit = f.window().childAt(shown.center());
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
        for (Element* e : f.session().calculator().controls().groups.advancedSettingControls) {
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

        // A landscape window shows the wide screen (1080 x 556), whole and centred.
        f.window().resize(1280, 720);
        f.settle();
        QWidget* surface = f.renderer().surface();
        QCOMPARE(surface->width(), 1280);
        QCOMPARE(surface->height(), 659);
        QCOMPARE(layoutFaults(f), QStringList());
    }

    // Wider than tall: the teams side by side, nothing overlapping, every control reachable, in
    // the set-up, in a run, in the help menu and pages and in the feedback form.
    void wideWindowsShowTheTeamsSideBySide() {
        // With somewhere to keep line-ups, so the top bar's Teams button is laid out too.
        kt::test::MemoryLineUpStore lineUps;
        WindowFixture f({}, {&lineUps});
        f.fillTeams();
        f.window().resize(1280, 720);
        f.settle();
        QWidget* player = f.widget("PlayerSide");
        QWidget* enemy = f.widget("EnemySide");
        QCOMPARE(player->y(), enemy->y());
        QVERIFY(enemy->x() >= player->x() + player->width());
        // Each panel on its own: what lies under an opaque panel is covered by design.
        const auto check = [&](const char* what, const char* panel) {
            const Element* from = panel != nullptr ? f.tree().find(panel) : nullptr;
            QVERIFY2(layoutFaults(f, from).isEmpty(),
                     qPrintable(QString::fromUtf8(what) + ": " +
                                layoutFaults(f, from).mid(0, 6).join(QStringLiteral("; "))));
            const Element& top = from != nullptr ? *from : f.tree().root();
            QVERIFY2(unreachable(f, top).isEmpty(),
                     qPrintable(QString::fromUtf8(what) + ": " +
                                unreachable(f, top).join(QStringLiteral(", "))));
        };
        check("set-up", nullptr);
        f.startRunToFirstTurn();
        f.click(f.widget(*f.controls().hideAdvancedButton));
        check("run", nullptr);
        f.click("InfoPageMainFunctionButton");
        check("help menu", "infoPageMain");
        f.click("InfoPageGettingStartedButton");
        QVERIFY(f.widget("CloseInfoPagesButton")->isVisible());
        const QRect text = f.renderer().surfaceRect(*f.tree().find("infoPage8Text"));
        const QRect close = f.renderer().surfaceRect(*f.tree().find("CloseInfoPagesButton"));
        QVERIFY(text.bottom() < close.top());
        f.click("CloseInfoPagesButton");
        f.click("CloseInfoPagesButton");
        kt::openContactForm(f.session().calculator().context());
        f.settle();
        check("feedback form", "EasyContactFormReference");

        // Back to a tall window: the phone's arrangement again.
        f.window().resize(540, 960);
        f.settle();
        QCOMPARE(f.widget("EnemySide")->x(), f.widget("PlayerSide")->x());
    }

    // The speed scan panel with its results in words, in both shapes.
    void theScanPanelFitsBothShapes() {
        WindowFixture f;
        f.openScanWithSightings();
        const Element* panel = f.tree().find("SpeedScanPanel");
        for (const QSize size : {QSize(540, 960), QSize(1080, 556)}) {
            f.window().resize(size);
            f.settle();
            QVERIFY2(layoutFaults(f, panel).isEmpty(),
                     qPrintable(layoutFaults(f, panel).mid(0, 6).join(QStringLiteral("; "))));
            QVERIFY2(unreachable(f, *panel).isEmpty(),
                     qPrintable(unreachable(f, *panel).join(QStringLiteral(", "))));
        }
    }

    // At every size the window allows, no text is drawn below 11 logical pixels; a window too
    // small for the screen at that size scrolls, and every control can still be reached.
    void textStaysReadableAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(1, 1);
        QTest::newRow("1200 x 500") << QSize(1200, 500);
        QTest::newRow("400 x 600") << QSize(400, 600);
        QTest::newRow("phone") << QSize(540, 960);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void textStaysReadableAtEverySize() {
        QFETCH(QSize, size);
        WindowFixture f;
        f.window().resize(size);
        f.settle();
        // The smallest font at this scale, and a field's own font.
        QVERIFY2(std::floor(f.renderer().scale() * theme::kSmallestFont + 1e-6) >= 11,
                 qPrintable(QString::number(f.renderer().scale())));
        QVERIFY(f.widget("playerARuneSpeedInput")->font().pixelSize() >= 11);
        // Everything can be scrolled to and tapped.
        auto* scroll = f.window().findChild<QScrollArea*>();
        QVERIFY(scroll != nullptr);
        for (const char* name : {"dropdownEnemyPlayerD", "enemyPlayerDRuneSpeedInput",
                                 "InfoPageMainFunctionButton", "EnemyAutoBuildType2Button"}) {
            QWidget* w = f.widget(name);
            scroll->ensureWidgetVisible(w);
            f.settle();
            QWidget* hit = f.window().childAt(w->mapTo(&f.window(), w->rect().center()));
            QVERIFY2(hit == w || w->isAncestorOf(hit), name);
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
