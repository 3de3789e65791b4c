#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/app_look.h"
#include "app/app_options.h"
#include "app/calculator_window.h"
#include "app/diagnostics_log.h"
#include "app/display_check.h"
#include "app/window_icon.h"

#ifdef KT_HAVE_SYSTEM
#include <memory>

#include "system/lineup_file_store.h"
#include "system/qt_clipboard.h"
#include "system/system_services.h"
#include "wiring/system_session_services.h"
#endif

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

// Reports the window's first paint, once the whole window has been drawn, and quits.
class FirstPaintReporter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued: it runs once every widget of this paint has been drawn.
            QTimer::singleShot(0, this, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const kt::ParsedOptions parsed = kt::parseAppOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "keltoticks: %s\n%s", parsed.error.c_str(),
                     kt::appUsageLine().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(kt::appHelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(kt::appVersionText().c_str(), stdout);
        return 0;
    }
    const std::string noDisplay = kt::missingDisplayMessage(
        [](const char* name) { return std::getenv(name); }, parsed.options.platformArgument);
    if (!noDisplay.empty()) {
        std::fputs(noDisplay.c_str(), stderr);
        return 1;
    }

    const std::optional<std::string>& settingsFile = parsed.options.settingsFile;
#ifdef KT_HAVE_SYSTEM
    // The deployment's mail account, flags and links, for as long as the window is open; the
    // mail goes out in the background so that the window keeps answering.
    std::string systemError;
    const auto system =
        kt::SystemServices::open(settingsFile, kt::MailDelivery::InBackground, systemError);
    if (!system) {
        std::fprintf(stderr, "keltoticks: %s\n", systemError.c_str());
        return 2;
    }
#else
    if (settingsFile) {
        std::fprintf(stderr, "keltoticks: this build reads no settings file\n");
        return 2;
    }
#endif

    previousHandler = qInstallMessageHandler(exitOnFatal);
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher entry and theme icon. The window's
    // own icon is built in: a theme lookup parses every installed theme's index at start-up.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.keltoticks.KeltoTicks"));
    QGuiApplication::setWindowIcon(kt::windowIcon());
    kt::applyLook(app);
    if (parsed.options.verbose) {
        kt::showAllDiagnostics();
    }
    kt::SessionServices services;
#ifdef KT_HAVE_SYSTEM
    services = kt::sessionServicesOf(*system);
    kt::LineUpFileStore lineUpStore(
        parsed.options.dataDir.value_or(kt::LineUpFileStore::defaultFolder()));
    kt::QtClipboard clipboard;
    const kt::WindowLineUps lineUps{&lineUpStore, &clipboard, true, !parsed.options.fresh};
#else
    const kt::WindowLineUps lineUps;
#endif
    kt::CalculatorWindow window(std::move(services), lineUps);
    FirstPaintReporter reporter;
    if (parsed.options.quitAfterFirstPaint) {
        // Any widget's paint: the screen covers the window, which itself never paints.
        app.installEventFilter(&reporter);
    }
    window.show();
    return QApplication::exec();
}
