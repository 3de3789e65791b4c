#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include "app/app_look.h"
#include "app/painted_views.h"
#include "app/screen_view.h"

namespace kt::testing {

namespace {

// The window as the executable shows it: with the application's look.
std::unique_ptr<CalculatorWindow> lookedWindow(SessionServices services, WindowLineUps lineUps) {
    static const bool looked = [] {
        applyLook(*qApp);
        return true;
    }();
    (void)looked;
    return std::make_unique<CalculatorWindow>(std::move(services), lineUps);
}

}  // namespace

WindowFixture::WindowFixture(SessionServices services, WindowLineUps lineUps)
    : window_(lookedWindow(std::move(services), lineUps)) {
    window_->frames().stop();
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        qWarning("window not exposed");
    }
    settle();
}

WindowFixture::~WindowFixture() = default;

QWidget* WindowFixture::widget(std::string_view name) {
    Element* element = tree().find(name);
    if (element == nullptr) {
        qWarning("no element named %.*s", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    return renderer().widgetFor(*element);
}

void WindowFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A fixed step makes frames(30) half a second of session time however fast the test runs.
        window_->frames().runFrame(1.0 / 60.0);
    }
    settle();
}

void WindowFixture::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void WindowFixture::click(QWidget* target) {
    if (target == nullptr) {
        QTest::qFail("click on a missing widget", __FILE__, __LINE__);
        return;
    }
    // Where the user would tap: whatever lies on top there must be the widget itself.
    const QPoint point = target->mapTo(window_.get(), target->rect().center());
    QWidget* hit = window_->childAt(point);
    // childAt() gives the deepest child, so a hit on a part inside the target counts too; a null
    // hit fails.
    if (hit != target && !target->isAncestorOf(hit)) {
        const QByteArray what = "the tap on " + target->objectName().toUtf8() + " lands on " +
                                (hit != nullptr ? hit->objectName().toUtf8() : "nothing");
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        return;
    }
    tap(point);
}

void WindowFixture::click(std::string_view name) {
    const Element* element = tree().find(name);
    // A painted element has no widget to click, so its place on the surface is tapped; an unknown
    // name goes on to click(widget(name)) and fails there.
    if (element != nullptr && renderer().widgetFor(*element) == nullptr &&
        renderer().painterOf(*element) != nullptr) {
        const QRect r = renderer().surfaceRect(*element);
        tap(renderer().surface()->mapTo(window_.get(), r.center()));
        return;
    }
    click(widget(name));
}

QImage WindowFixture::look(const Element& element) {
    if (QWidget* own = renderer().widgetFor(element)) {
        return own->grab().toImage();
    }
    QWidget* painter = renderer().painterOf(element);
    if (painter == nullptr || element.parent() == nullptr) {
        return {};
    }
    // Both rectangles are in surface coordinates: an element at (110, 60) in a parent at (100, 40)
    // is grabbed at (10, 20) of the painter.
    const QRect r = renderer().surfaceRect(element).translated(
        -renderer().surfaceRect(*element.parent()).topLeft());
    return painter->grab(r).toImage();
}

void WindowFixture::tap(QPoint windowPoint) {
    QWidget* target = window_->childAt(windowPoint);
    if (target == nullptr) {
        target = window_.get();
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), windowPoint));
    settle();
}

void WindowFixture::startRunToFirstTurn() {
    if (!session().calculator().battle.running) {
        click(widget(*controls().startButton));
    }
    // The fastest unit of the teams below reaches 100 within a few dozen ticks.
    for (int i = 0; i < 200 && !session().calculator().battle.maxCalcCompleted; ++i) {
        frames(1);
    }
}

void WindowFixture::fillTeams() {
    struct Unit {
        SlotId slot;
        int monster;
        const char* rune;
        bool swift;
    };
    static constexpr Unit kUnits[] = {
        {SlotId::PA, 482, "120", true},  {SlotId::PB, 241, "95", false},
        {SlotId::PC, 503, "88", true},   {SlotId::PD, 52, "70", false},
        {SlotId::EPA, 138, "110", true}, {SlotId::EPB, 84, "101", false},
        {SlotId::EPC, 493, "92", true},  {SlotId::EPD, 371, "103", false},
    };
    for (const Unit& unit : kUnits) {
        SlotControls& s = controls().slot(unit.slot);
        s.dropdown->setValue(unit.monster);
        s.runeSpeedInput->setText(unit.rune);
        s.swiftSetCheck->setOn(unit.swift);
    }
    controls().side(Side::Player).leaderToggle->setOn(true);
    controls().side(Side::Player).leaderDropdown->setValue(3);
    controls().side(Side::Player).towerDropdown->setValue(15);
    controls().side(Side::Enemy).towerDropdown->setValue(10);
    settle();
}

void WindowFixture::fillTeamsAt(QSize windowSize) {
    fillTeams();
    window_->resize(windowSize);
    frames(2);
}

void WindowFixture::openScanWithSightings() {
    fillTeams();
    click("EnemyScanButton");
    QTest::keyClicks(widget("enemyPlayerAScanSeenInput"), "47");
    click("enemyPlayerBScanMovedFirstToggle");
    QTest::keyClicks(widget("enemyPlayerCScanSeenInput"), "99");
    settle();
}

void addPhoneAndWideRows(QSize wide) {
    QTest::addColumn<QSize>("window");
    QTest::newRow("phone") << QSize(540, 960);
    QTest::newRow("wide") << wide;
}

QString artefactPath(const QString& fileName) {
    const QByteArray dir = qgetenv("KT_ARTEFACT_DIR");
    // An unset variable and an empty one both give an empty array, and so the working directory.
    return QDir(dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir))
        .filePath(fileName);
}

}  // namespace kt::testing
