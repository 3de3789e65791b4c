#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/app_look.h"
#include "app/app_options.h"
#include "app/calculator_window.h"
#include "app/display_check.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt gives up with a fatal message when no platform can be started (a display that cannot be
// reached, a missing plugin): say what to do and leave with a status instead of aborting.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, message);
        }
        return;
    }
    std::fprintf(stderr,
                 "keltoticks: %s\nkeltoticks: the window could not be opened. Run it on a "
                 "desktop, under a virtual display (xvfb-run -a keltoticks), or with "
                 "QT_QPA_PLATFORM=offscreen.\n",
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const kt::ParsedOptions parsed = kt::parseAppOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "keltoticks: %s\n%s", parsed.error.c_str(), kt::kAppUsage);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(kt::kAppUsage, stdout);
        return 0;
    }
    const std::string noDisplay = kt::missingDisplayMessage(
        [](const char* name) { return std::getenv(name); }, parsed.options.platformArgument);
    if (!noDisplay.empty()) {
        std::fputs(noDisplay.c_str(), stderr);
        return 1;
    }

    previousHandler = qInstallMessageHandler(exitOnFatal);
    QApplication app(argc, argv);
    kt::applyLook(app);
    if (parsed.options.settingsFile) {
        std::fprintf(stderr,
                     "keltoticks: settings file %s noted; this build has no settings reader, so "
                     "the built-in settings are used\n",
                     parsed.options.settingsFile->c_str());
    }
    kt::CalculatorWindow window;
    window.show();
    return QApplication::exec();
}
