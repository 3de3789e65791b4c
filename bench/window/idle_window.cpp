// The calculator window left alone, for bench/window_idle.sh: in the set-up phase as it opens,
// or with --run in the run phase of two full teams once the start-up run is over. It runs until
// it is killed.
#include <QApplication>
#include <cstring>

#include "app/app_look.h"
#include "app/calculator_window.h"
#include "screen/run_handlers.h"

int main(int argc, char** argv) {
    const bool run = argc > 1 && std::strcmp(argv[1], "--run") == 0;
    QApplication app(argc, argv);
    kt::applyLook(app);
    kt::CalculatorWindow window;
    window.show();
    if (run) {
        kt::ScreenControls& controls = window.session().screen().controls;
        int monster = 40;
        for (kt::SlotId id : kt::kAllSlots) {
            controls.slot(id).dropdown->setValue(monster += 53);
            controls.slot(id).runeSpeedInput->setText("100");
        }
        startCalculation(window.session().calculator().context());
    }
    return QApplication::exec();
}
