/*
 * Feeds made-up command lines, environments and links to the start-up functions and compares their
 * results with tables of expected values, without opening a window or a browser. Qt Test pairs
 * each slot whose name ends in _data with the slot of the same name without that ending: the first
 * fills a table, the second runs once per row and fetches the columns by name. Command-line rows
 * go through one helper that builds argc and argv, while the display check gets its environment
 * through a lookup function, so the machine's own variables play no part. Rows share no state, so
 * their order doesn't matter.
 */
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/desktop_browser.h"
#include "app/display_check.h"

using namespace kt;

namespace {

// The window's command line with `args` after the program name.
ParsedOptions parseArgs(const QStringList& args) {
    std::vector<std::string> storage{"keltoticks"};
    for (const QString& a : args) {
        storage.push_back(a.toStdString());
    }
    // Pointers are taken only once storage has its final size. Growing the vector can move its
    // strings, and short ones may keep their characters inside the string object, so a pointer
    // taken in the first loop could dangle.
    std::vector<const char*> argv;
    for (const auto& s : storage) {
        argv.push_back(s.c_str());
    }
    // The pointers stay valid only until this function returns, because storage is local.
    // ParsedOptions must therefore not be made to refer to argv's text.
    return parseAppOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// The window's start-up decisions: its command line, whether there is a display, which links
// it hands to the browser.
class AppOptionsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void commandLine_data() {
        // The type and name given here must match the QFETCH in the test slot, and each row must
        // stream its values in column order.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("platform");
        QTest::addColumn<bool>("error");
        QTest::newRow("nothing") << QStringList{} << QString() << false << false;
        QTest::newRow("settings") << QStringList{"--settings", "a.ini"} << "a.ini" << false
                                  << false;
        QTest::newRow("settings=") << QStringList{"--settings=b.ini"} << "b.ini" << false << false;
        QTest::newRow("settings without file")
            << QStringList{"--settings"} << QString() << false << true;
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << QString() << false << true;
        // An option that belongs to Qt must not count as unknown. This one also sets
        // platformArgument, which the display check takes as its last parameter.
        QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen"} << QString() << true
                                  << false;
        // Accepted like -platform, but platformArgument stays false: the flag reports a platform
        // choice, not just the presence of some Qt option.
        QTest::newRow("Qt's own style")
            << QStringList{"-style", "fusion"} << QString() << false << false;
        QTest::newRow("stray argument") << QStringList{"a.ini"} << QString() << false << true;
        // Accepting Qt's single-dash options must not let every single-dash word through.
        QTest::newRow("single-dash unknown")
            << QStringList{"-frobnicate"} << QString() << false << true;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, settings);
        QFETCH(bool, platform);
        QFETCH(bool, error);
        const ParsedOptions parsed = parseArgs(args);
        QCOMPARE(!parsed.error.empty(), error);
        // For rejected input only the presence of an error message is checked; the rest of the
        // result is left open.
        if (!error) {
            // A missing file name becomes an empty string here, and QString treats null and empty
            // as equal, so rows without a file can expect QString(). The comparison can't tell
            // "not given" from "given but empty".
            QCOMPARE(QString::fromStdString(parsed.options.settingsFile.value_or("")), settings);
            QCOMPARE(parsed.options.platformArgument, platform);
        }
    }

    void lineUpOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<bool>("error");
        QTest::newRow("neither") << QStringList{} << QString() << false << false;
        QTest::newRow("data dir") << QStringList{"--data-dir", "d"} << "d" << false << false;
        QTest::newRow("data dir=") << QStringList{"--data-dir=e"} << "e" << false << false;
        QTest::newRow("data dir without dir")
            << QStringList{"--data-dir"} << QString() << false << true;
        QTest::newRow("fresh") << QStringList{"--fresh"} << QString() << true << false;
        // A pure switch: a value attached with = is an error rather than being ignored.
        QTest::newRow("fresh with a value")
            << QStringList{"--fresh=1"} << QString() << false << true;
    }
    void lineUpOptions() {
        QFETCH(QStringList, args);
        QFETCH(QString, dataDir);
        QFETCH(bool, fresh);
        QFETCH(bool, error);
        const ParsedOptions parsed = parseArgs(args);
        QCOMPARE(!parsed.error.empty(), error);
        if (!error) {
            QCOMPARE(QString::fromStdString(parsed.options.dataDir.value_or("")), dataDir);
            QCOMPARE(parsed.options.fresh, fresh);
        }
    }

    void verboseIsOffUnlessAsked() {
        // The counts passed below are written by hand and must follow the length of these arrays.
        const char* plain[] = {"keltoticks", "--settings", "a.ini"};
        QVERIFY(!parseAppOptions(3, plain).options.verbose);
        const char* verbose[] = {"keltoticks", "--verbose"};
        const ParsedOptions parsed = parseAppOptions(2, verbose);
        QVERIFY(parsed.error.empty());
        QVERIFY(parsed.options.verbose);
    }

    void helpAndVersion_data() {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("--help") << "--help" << true << false;
        QTest::newRow("-h") << "-h" << true << false;
        QTest::newRow("--version") << "--version" << false << true;
    }
    void helpAndVersion() {
        QFETCH(QString, arg);
        QFETCH(bool, help);
        QFETCH(bool, version);
        // The string needs a name of its own, since argv keeps a pointer into it until parsing is
        // done.
        const std::string a = arg.toStdString();
        const char* argv[] = {"keltoticks", a.c_str()};
        const ParsedOptions parsed = parseAppOptions(2, argv);
        QVERIFY(parsed.error.empty());
        QCOMPARE(parsed.options.help, help);
        QCOMPARE(parsed.options.version, version);
    }

    // The help starts with the usage line and names every option, but not Qt's own.
    void helpListsEveryOption() {
        const QString text = QString::fromStdString(appHelpText());
        QVERIFY(text.startsWith(QString::fromStdString(appUsageLine())));
        for (const char* option : {"--settings <FILE>", "--data-dir <DIR>", "--fresh", "--verbose",
                                   "--quit-after-first-paint", "--help", "--version"}) {
            // The option's text doubles as the failure message, so a failing loop pass shows which
            // one the help lacks.
            QVERIFY2(text.contains(option), option);
        }
        QVERIFY(!text.contains("--platform"));
        QVERIFY(!text.contains("<executable_name>"));
    }

    void display_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("platformArgument");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no display at all") << ""
                                           << ""
                                           << "" << false << true;
        QTest::newRow("X11") << ":0"
                             << ""
                             << "" << false << false;
        QTest::newRow("Wayland") << ""
                                 << "wayland-0"
                                 << "" << false << false;
        QTest::newRow("offscreen") << ""
                                   << ""
                                   << "offscreen" << false << false;
        // A platform chosen by name needs its own variable: xcb is refused without DISPLAY even
        // though a Wayland display is set. The next row is the mirror case, wayland with only
        // DISPLAY set.
        QTest::newRow("xcb without DISPLAY") << ""
                                             << "wayland-0"
                                             << "xcb" << false << true;
        QTest::newRow("wayland without WAYLAND_DISPLAY") << ":0"
                                                         << ""
                                                         << "wayland" << false << true;
        // Same empty environment as the first row, which is refused; the argument alone turns the
        // result around.
        QTest::newRow("-platform on the command line") << ""
                                                       << ""
                                                       << "" << true << false;
    }
    void display() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, platformArgument);
        QFETCH(bool, refused);
        // All three names are always present, with an empty value standing for a variable that
        // isn't set.
        const std::map<std::string, std::string> env{{"DISPLAY", display.toStdString()},
                                                     {"WAYLAND_DISPLAY", wayland.toStdString()},
                                                     {"QT_QPA_PLATFORM", platform.toStdString()}};
        const std::string message = missingDisplayMessage(
            [&](const char* name) -> const char* {
                auto it = env.find(name);
                // Empty values come back as null, the way getenv reports an unset variable.
                // Otherwise the pointer leads into env, which outlives the call.
                return it == env.end() || it->second.empty() ? nullptr : it->second.c_str();
            },
            platformArgument);
        // An empty message means start-up may go on, so the text itself serves as the verdict.
        QCOMPARE(!message.empty(), refused);
        if (refused) {
            // The message names both ways out.
            QVERIFY(message.find("QT_QPA_PLATFORM=offscreen") != std::string::npos);
            QVERIFY(message.find("xvfb-run") != std::string::npos);
        }
    }

    void browserLinks_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/channel" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("empty") << "" << false;
        // Only http and https links with a host pass. The rows from here on each break one part of
        // that: a different scheme, no scheme, or a scheme with nothing after it.
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "example.org" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
    }
    void browserLinks() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // Asks only for the verdict through a static call, so no DesktopBrowser object is needed.
        QCOMPARE(DesktopBrowser::acceptable(address.toStdString()), opened);
    }
};

// Creates a QCoreApplication instead of a GUI application, so these tests also run on a machine
// without a display.
QTEST_GUILESS_MAIN(AppOptionsTest)
#include "app_options_test.moc"
