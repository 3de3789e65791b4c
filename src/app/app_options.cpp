#include "app/app_options.h"

#include <QCommandLineParser>
#include <QStringList>
#include <array>

#include "app_version.h"
#include "platform/folder_option.h"

namespace kt {

namespace {

struct OptionEntry {
    // Aliases of one option; the last one is used to look it up after parsing.
    QStringList names;
    const char* valueName;  // nullptr for a switch
    const char* description;
    // A plain function pointer, so the lambdas in the table cannot capture anything; a switch gets
    // an empty value.
    void (*apply)(AppOptions&, const QString& value);
};

// Every option of the window; each new option is one entry here.
const std::array<OptionEntry, 7> kOptions{{
    {{"settings"},
     "FILE",
     "Reads the mail account and the link addresses from FILE, not from the default "
     "keltoticks.ini.",
     [](AppOptions& o, const QString& v) { o.settingsFile = v.toStdString(); }},
    {{"data-dir"},
     "DIR",
     "Keeps the saved line-ups in DIR, not in the user's data folder.",
     [](AppOptions& o, const QString& v) { o.dataDir = v.toStdString(); }},
    {{"fresh"},
     nullptr,
     "Starts from the start set-up, not with the teams kept at the last exit.",
     [](AppOptions& o, const QString&) { o.fresh = true; }},
    {{"verbose"},
     nullptr,
     "Prints the calculator's diagnostic lines too, not only its warnings.",
     [](AppOptions& o, const QString&) { o.verbose = true; }},
    {{"quit-after-first-paint"},
     nullptr,
     "Prints \"painted\" once the window has been drawn, then quits (for start-up "
     "measurements).",
     [](AppOptions& o, const QString&) { o.quitAfterFirstPaint = true; }},
    {{"h", "help"},
     nullptr,
     "Shows this help and exits.",
     [](AppOptions& o, const QString&) { o.help = true; }},
    {{"version"},
     nullptr,
     "Shows the version and exits.",
     [](AppOptions& o, const QString&) { o.version = true; }},
}};

struct QtOption {
    const char* name;
    // Must be right for each option: if platform were listed as a switch, the "offscreen" in
    // "-platform offscreen" would be left over as a positional argument and rejected.
    bool takesValue;
};

// Qt's own options, which QApplication takes out of the command line itself.
constexpr std::array<QtOption, 16> kQtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
}};

constexpr const char* kDescription =
    "Speed-tuning calculator for turn-based fights decided by attack bars.";

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    // Qt's options are written with one dash and a whole word (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionEntry& entry : kOptions) {
        // An empty value name is what makes Qt treat the option as a switch.
        parser.addOption(QCommandLineOption(entry.names, QString::fromUtf8(entry.description),
                                            entry.valueName ? entry.valueName : QString()));
    }
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? "VALUE" : QString());
        // Hidden options are still parsed; they are just left out of the help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

ParsedOptions parseAppOptions(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.isEmpty()) {
        args << "keltoticks";
    }
    QCommandLineParser parser;
    describe(parser);
    ParsedOptions parsed;
    if (!parser.parse(args)) {
        parsed.error = parser.errorText().toStdString();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error =
            "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'";
        return parsed;
    }
    for (const OptionEntry& entry : kOptions) {
        const QString& name = entry.names.constLast();
        if (parser.isSet(name)) {
            entry.apply(parsed.options, entry.valueName ? parser.value(name) : QString());
        }
    }
    if (parsed.options.dataDir) {
        parsed.error = folderOptionProblem("--data-dir", *parsed.options.dataDir);
    }
    parsed.options.platformArgument = parser.isSet("platform");
    return parsed;
}

std::string appUsageLine() {
    return "usage: keltoticks [options] [Qt options such as -platform NAME]\n";
}

std::string appHelpText() {
    QCommandLineParser parser;
    describe(parser);
    // Qt's own first line names no program before an application object exists.
    QString text = parser.helpText();
    // Drops everything up to and including the first newline. Without a newline, indexOf gives -1,
    // so 0 characters are removed and the text stays whole.
    text.remove(0, text.indexOf('\n') + 1);
    return appUsageLine() + text.toStdString();
}

std::string appVersionText() {
    return std::string("keltoticks ") + kAppVersion + "\n";
}

}  // namespace kt
