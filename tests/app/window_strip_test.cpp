#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <functional>

#include "app/theme.h"
#include "model/roster.h"
#include "screen/screen_definition.h"
#include "support/memory_lineups.h"
#include "window_fixture.h"

using kt::testing::artefactPath;
using kt::testing::WindowFixture;
using namespace kt;

namespace {

const QSize kPhone(540, 960);
const QSize kWide(1080, 556);

void setLength(WindowFixture& f, int turns) {
    f.controls().timeline.length->setValue(turns - kTimelineMinLength);
    f.frames(2);
}

// The strip's 11 px type at the window's scale.
QFontMetrics stripType(WindowFixture& f) {
    return QFontMetrics(theme::captionFont(QApplication::font(), f.renderer().scale()));
}

QRect rectOf(WindowFixture& f, const Element& e) {
    return f.renderer().surfaceRect(e);
}

// The rectangle of `e` that shows: cut to the chip window it may page through.
QRect shownRect(WindowFixture& f, const Element& e) {
    QRect r = rectOf(f, e);
    for (const Element* p = e.parent(); p != nullptr; p = p->parent()) {
        if (p->hasMarker("TimelineChipWindow")) {
            r &= rectOf(f, *p);
        }
    }
    return r;
}

bool within(const Element& e, const Element* root) {
    for (const Element* a = &e; a != nullptr; a = a->parent()) {
        if (a == root) {
            return true;
        }
    }
    return false;
}

bool takesInput(const Element& e) {
    const ElementKind k = e.kind();
    return k == ElementKind::Button || k == ElementKind::Toggle || k == ElementKind::Dropdown ||
           k == ElementKind::TextInput;
}

// What lies over the screen on purpose and takes every tap beside it: an open list's catcher,
// the catcher under a chip's details, the panels that cover the calculator.
bool isModal(const Element& e) {
    static const char* const kPanels[] = {"infoPageMain", "EasyContactFormReference",
                                          "SpeedScanPanel", "LineUpPanel", "TimelineDetail"};
    // A search box lies over its slot's selector, and its matches under it, while it is open.
    if (e.tag() == "Blocker" || e.hasMarker("TimelineDetailCloser") ||
        e.hasMarker(markers::MonSearchInput) || e.hasMarker(markers::MonSearchSecondaryDropDown)) {
        return true;
    }
    for (const char* panel : kPanels) {
        if (e.name() == panel) {
            return true;
        }
    }
    return false;
}

// Backgrounds lie under controls by design: a row's strip and screen-wide backdrops.
bool isBackground(const Element& e) {
    const Size screen = e.tree()->root().size();
    return e.kind() == ElementKind::Image &&
           (e.hasMarker(markers::DataStripImage) ||
            (e.size().width >= screen.width && e.size().height >= screen.height));
}

// Visible controls that something drawn after them (later in the tree, so on top) covers,
// unless that lies in a modal layer the control is not part of.
QStringList coveredControls(WindowFixture& f) {
    struct Drawn {
        const Element* element;
        QRect rect;
        const Element* modal;  // the modal layer it lies in, if any
    };
    std::vector<Drawn> drawn;
    std::function<void(const Element&, const Element*)> visit = [&](const Element& e,
                                                                    const Element* modal) {
        if (!e.visible()) {
            return;
        }
        if (modal == nullptr && isModal(e)) {
            modal = &e;
        }
        const QRect r = shownRect(f, e);
        const bool drawsItself = e.kind() != ElementKind::Group && e.kind() != ElementKind::Rect;
        if (drawsItself && !r.isEmpty() && !isBackground(e)) {
            drawn.push_back({&e, r, modal});
        }
        for (const auto& child : e.children()) {
            visit(*child, modal);
        }
    };
    visit(f.tree().root(), nullptr);
    QStringList faults;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Element& control = *drawn[i].element;
        if (!takesInput(control) || control.hasMarker("TimelineDetailCloser")) {
            continue;
        }
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& over = drawn[j];
            const bool inControl = within(*over.element, &control);
            const bool deliberate = over.modal != nullptr && over.modal != drawn[i].modal;
            if (!inControl && !deliberate && over.rect.intersects(drawn[i].rect)) {
                const auto name = [](const Element& e) {
                    return QString::fromStdString(e.name().empty() && e.parent() != nullptr
                                                      ? e.parent()->name() + "/child"
                                                      : e.name());
                };
                faults << name(control) + QStringLiteral(" under ") + name(*over.element);
            }
        }
    }
    return faults;
}

void expectNothingCovered(WindowFixture& f, const char* state) {
    const QStringList faults = coveredControls(f);
    QVERIFY2(faults.isEmpty(), qPrintable(QString::fromUtf8(state) + ": " +
                                          faults.mid(0, 8).join(QStringLiteral("; "))));
}

// The chips, with their arrows when they page, lie under both teams: side by side in the wide
// shape, one above the other in the tall one.
bool chipsSpanBothTeams(WindowFixture& f) {
    const TimelineStripControls& strip = f.controls().timeline;
    QRect chips = rectOf(f, *strip.chipWindow);
    for (const Button* arrow : {strip.pageBack, strip.pageOn}) {
        if (arrow->visible()) {
            chips |= rectOf(f, *arrow);
        }
    }
    const QRect enemy = rectOf(f, *f.tree().find("EnemySide"));
    const QRect player = rectOf(f, *f.tree().find("PlayerSide"));
    return chips.left() - player.left() <= 8 &&
           std::max(enemy.right(), player.right()) - chips.right() <= 8;
}

}  // namespace

// The turn-order strip at every length and in both shapes, its lane view, and what lies over
// the screen's controls while something is open.
class WindowStripTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyChipShowsItsLetterAndFiveCharactersOfItsName_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("turns");
        for (const auto& [shape, size] : {std::pair{"phone", kPhone}, std::pair{"wide", kWide}}) {
            for (int turns : {4, 12, 20, 50}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(shape).arg(turns)))
                    << size << turns;
            }
        }
    }
    void everyChipShowsItsLetterAndFiveCharactersOfItsName() {
        QFETCH(QSize, window);
        QFETCH(int, turns);
        WindowFixture f;
        f.window().resize(window);
        f.fillTeams();
        setLength(f, turns);
        const TimelineStripControls& strip = f.controls().timeline;
        const QFontMetrics type = stripType(f);
        QCOMPARE(theme::captionFont(QApplication::font(), f.renderer().scale()).pixelSize(), 11);
        std::vector<bool> seen(static_cast<std::size_t>(turns), false);
        for (int page = 0;; ++page) {
            const QRect view = rectOf(f, *strip.chipWindow);
            for (std::size_t k = 0; k < seen.size(); ++k) {
                const TimelineChipControls& chip = strip.chips[k];
                QVERIFY(chip.chip->visible());
                const QRect r = rectOf(f, *chip.chip);
                if (!view.contains(r)) {
                    QVERIFY2(!view.intersects(r), "a chip shows only in part");
                    continue;
                }
                seen[k] = true;
                const QString name = QString::fromStdString(chip.name->text());
                const QString drawn =
                    type.elidedText(name, Qt::ElideRight, rectOf(f, *chip.name).width());
                QVERIFY2(drawn == name || drawn.startsWith(name.left(5)), qPrintable(drawn));
                const QString letter = QString::fromStdString(chip.slot->text());
                QVERIFY(type.horizontalAdvance(letter) <= rectOf(f, *chip.slot).width());
            }
            if (!strip.pageOn->visible() || !strip.pageOn->interactive()) {
                break;
            }
            f.click(f.widget(*strip.pageOn));
            f.frames(1);
            QVERIFY(page < turns);
        }
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
        QVERIFY(chipsSpanBothTeams(f));
    }

    // Only the window's shape changes, with nothing typed or tapped: the strip still follows.
    void aNewShapeLaysTheStripOutAgain() {
        WindowFixture f;
        f.window().resize(kPhone);
        f.frames(20);
        f.window().resize(kWide);
        f.frames(2);
        QVERIFY(chipsSpanBothTeams(f));
        f.window().resize(kPhone);
        f.frames(2);
        QVERIFY(chipsSpanBothTeams(f));
    }

    void theLanesAreReadable_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("run");
        QTest::newRow("phone 12") << kPhone << 12 << false;
        QTest::newRow("phone 50 run") << kPhone << 50 << true;
        QTest::newRow("wide 12 run") << kWide << 12 << true;
        QTest::newRow("wide 50") << kWide << 50 << false;
    }
    void theLanesAreReadable() {
        QFETCH(QSize, window);
        QFETCH(int, turns);
        QFETCH(bool, run);
        WindowFixture f;
        f.window().resize(window);
        f.fillTeams();
        if (run) {
            f.startRunToFirstTurn();
        }
        setLength(f, turns);
        f.click(f.widget(*f.controls().timeline.lanesView));
        f.frames(2);
        const TimelineLaneControls& lanes = f.controls().timeline.lanes;
        QVERIFY(lanes.panel->visible());
        const QRect panel = rectOf(f, *lanes.panel);
        QVERIFY(f.renderer().surface()->rect().contains(panel));
        const QFontMetrics type = stripType(f);
        std::vector<QRect> labels;
        std::vector<QRect> marks;
        int stars = 0;
        int arrows = 0;
        for (const auto& part : lanes.panel->children()) {
            if (!part->shown()) {
                continue;
            }
            const QRect r = rectOf(f, *part);
            QVERIFY2(panel.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                       .arg(r.x())
                                                       .arg(r.y())
                                                       .arg(r.width())
                                                       .arg(r.height())
                                                       .arg(panel.width())
                                                       .arg(panel.height())));
            if (part->kind() == ElementKind::Label) {
                const auto& label = static_cast<const Label&>(*part);
                const QString text = QString::fromStdString(label.text());
                if (text == QStringLiteral("\u2726")) {
                    ++stars;  // on its mark, by design
                    continue;
                }
                arrows += text == QStringLiteral("\u25B2") || text == QStringLiteral("\u25BC");
                QVERIFY2(type.horizontalAdvance(text) <= r.width() ||
                             type.elidedText(text, Qt::ElideRight, r.width()).size() >= 7,
                         qPrintable(text));
                labels.push_back(r);
            } else if (part->size().height >= 10 && part->size().width <= 20) {
                marks.push_back(r);
            }
        }
        QCOMPARE(static_cast<int>(marks.size()),
                 static_cast<int>(f.session().calculator().turnOrder().timeline().entries.size()));
        QVERIFY(stars > 0);
        QVERIFY(arrows > 0);
        for (const auto* group : {&labels, &marks}) {
            for (std::size_t i = 0; i < group->size(); ++i) {
                for (std::size_t j = i + 1; j < group->size(); ++j) {
                    const QRect a = (*group)[i];
                    const QRect b = (*group)[j];
                    QVERIFY2(!a.intersects(b), qPrintable(QStringLiteral("%1,%2 %3x%4 and %5,%6")
                                                              .arg(a.x())
                                                              .arg(a.y())
                                                              .arg(a.width())
                                                              .arg(a.height())
                                                              .arg(b.x())
                                                              .arg(b.y())));
                }
            }
        }
        for (const QRect& label : labels) {
            for (const QRect& mark : marks) {
                QVERIFY2(!label.intersects(mark), "a label lies on a mark");
            }
        }
        expectNothingCovered(f, "lanes");
        const QString shot = window == kPhone ? QStringLiteral("screenshot-lanes.png")
                                              : QStringLiteral("screenshot-wide-lanes.png");
        if (turns == 50) {
            QVERIFY(f.window().grab().save(artefactPath(shot)));
        }
    }

    void nothingCoversAControl_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("wide") << kWide;
    }
    void nothingCoversAControl() {
        QFETCH(QSize, window);
        kt::test::MemoryLineUpStore lineUps;
        WindowFixture f({}, {&lineUps});
        f.window().resize(window);
        f.fillTeams();
        f.frames(2);
        expectNothingCovered(f, "set-up");

        ScreenControls& c = f.controls();
        f.click(f.widget(*c.slot(SlotId::PC).searchButton));
        QTest::keyClicks(f.widget(*c.slot(SlotId::PC).searchBox), "Chi");
        f.frames(2);
        QVERIFY(c.searchInputBackGround->visible());
        expectNothingCovered(f, "search");
        c.slot(SlotId::PC).searchResults->dismissList();
        closeInnermostOf(f);
        QVERIFY(!c.searchInputBackGround->visible());

        f.click(f.widget(*c.side(Side::Enemy).towerDropdown));
        f.frames(1);
        expectNothingCovered(f, "list open");
        c.side(Side::Enemy).towerDropdown->dismissList();
        f.frames(1);

        f.click(f.widget(*c.timeline.chips[1].chip));
        f.frames(1);
        QVERIFY(c.timeline.detail->visible());
        expectNothingCovered(f, "chip details");
        f.click(f.widget(*c.timeline.detailCloser));
        f.frames(1);

        for (const auto& [open, close] : {std::pair{"EnemyScanButton", "SpeedScanCloseButton"},
                                          std::pair{"LineUpsButton", "LineUpCloseButton"}}) {
            f.click(open);
            f.frames(1);
            expectNothingCovered(f, open);
            f.click(close);
            f.frames(1);
        }

        f.startRunToFirstTurn();
        f.click(f.widget(*c.hideAdvancedButton));
        f.frames(2);
        expectNothingCovered(f, "run");
        f.click(f.widget(*c.timeline.chips[0].chip));
        f.frames(1);
        expectNothingCovered(f, "run, chip details");
        f.click(f.widget(*c.timeline.detailCloser));
        f.click(f.widget(*c.infoButtons[0]));
        f.frames(1);
        expectNothingCovered(f, "help");
    }

  private:
    static void closeInnermostOf(WindowFixture& f) {
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        f.frames(1);
    }
};

QTEST_MAIN(WindowStripTest)
#include "window_strip_test.moc"
