// The calculator window waiting for keys, for bench/window_keys.sh: two full teams, the
// turn-order strip at 50 turns (in its lane view with --lanes), and the rune field of the first
// unit holding the keyboard, so that every key typed changes the numbers the screen derives
// from it. It runs until it is killed.
#include <QApplication>
#include <QString>
#include <QWidget>

#include "app/app_look.h"
#include "app/calculator_window.h"
#include "app/tree_renderer.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kt::applyLook(app);
    // A blinking caret would repaint in the middle of a measurement.
    QApplication::setCursorFlashTime(0);
    kt::CalculatorWindow window;
    kt::ScreenControls& controls = window.session().screen().controls;
    int monster = 40;
    for (kt::SlotId id : kt::kAllSlots) {
        controls.slot(id).dropdown->setValue(monster += 53);
        controls.slot(id).runeSpeedInput->setText("100");
    }
    // Option k is 4 + k turns.
    controls.timeline.length->setValue(50 - 4);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--lanes")) {
        controls.timeline.lanesView->setOn(true);
    }
    window.show();
    window.activateWindow();
    QWidget* rune = window.renderer().widgetFor(*controls.slot(kt::SlotId::PA).runeSpeedInput);
    if (rune != nullptr) {
        rune->setFocus();
    }
    return QApplication::exec();
}
