#include "script/script_main.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app_version.h"
#include "platform/folder_option.h"
#include "script/script_runner.h"

namespace kt {

namespace {

struct CommandLine {
    ScriptOptions options;
    std::optional<std::string> settings;
    std::optional<std::string> dataDir;
    std::optional<std::string> file;
    bool help = false;
    bool version = false;
};

// valueName does two jobs: it is shown in the help, and its presence makes the parser demand a
// value.
struct OptionEntry {
    const char* name;
    const char* shortName;  // nullptr when there is none
    const char* valueName;  // nullptr for a switch
    const char* description;
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // constexpr. A switch is given an empty value.
    void (*apply)(CommandLine&, const std::string& value);
};

// Every option of the driver; each new option is one entry here.
constexpr std::array<OptionEntry, 5> kOptions{{
    {"--strict", nullptr, nullptr,
     "Stops with status 3 when an action hits a hidden or locked control.",
     [](CommandLine& c, const std::string&) { c.options.strict = true; }},
    {"--settings", nullptr, "FILE",
     "Reads the mail account and the link addresses from FILE, not from the default "
     "keltoticks.ini.",
     [](CommandLine& c, const std::string& v) { c.settings = v; }},
    {"--data-dir", nullptr, "DIR",
     "Reads and writes the saved line-ups in DIR, not in the user's data folder.",
     [](CommandLine& c, const std::string& v) { c.dataDir = v; }},
    {"--help", "-h", nullptr, "Shows this help and exits.",
     [](CommandLine& c, const std::string&) { c.help = true; }},
    {"--version", nullptr, nullptr, "Shows the version and exits.",
     [](CommandLine& c, const std::string&) { c.version = true; }},
}};

constexpr const char* kUsage = "usage: keltoticks-script [options] [FILE]\n";

std::string helpText() {
    std::string text = kUsage;
    text +=
        "Plays a script of user actions on the calculator's screen, without a window, from\n"
        "FILE or standard input, and prints each dump as one line of JSON.\n\nOptions:\n";
    for (const OptionEntry& entry : kOptions) {
        text += "  ";
        if (entry.shortName) {
            text += std::string(entry.shortName) + ", ";
        }
        text += entry.name;
        if (entry.valueName) {
            text += std::string(" ") + entry.valueName;
        }
        text += std::string("\n      ") + entry.description + "\n";
    }
    return text;
}

const OptionEntry* findOption(const std::string& name) {
    for (const OptionEntry& entry : kOptions) {
        // The short name is tested for null first, because comparing a string with a null pointer
        // is undefined.
        if (name == entry.name || (entry.shortName && name == entry.shortName)) {
            return &entry;
        }
    }
    return nullptr;
}

// Reads the command line; nullopt on a usage error, which it has reported on `err`.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::ostream& err) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.size() > 1 && arg[0] == '-') {
            const std::size_t equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            const OptionEntry* entry = findOption(name);
            if (entry == nullptr) {
                err << "keltoticks-script: unknown option " << name << '\n' << kUsage;
                return std::nullopt;
            }
            std::string value;
            if (entry->valueName && equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (entry->valueName && i + 1 < argc) {
                value = argv[++i];
            } else if (entry->valueName || equals != std::string::npos) {
                err << "keltoticks-script: " << name
                    << (entry->valueName ? " needs a " + std::string(entry->valueName)
                                         : std::string(" takes no value"))
                    << '\n'
                    << kUsage;
                return std::nullopt;
            }
            if (entry->valueName && std::string_view(entry->valueName) == "DIR") {
                if (const std::string problem = folderOptionProblem(name, value);
                    !problem.empty()) {
                    err << "keltoticks-script: " << problem << '\n' << kUsage;
                    return std::nullopt;
                }
            }
            entry->apply(line, value);
        } else if (line.file) {
            err << "keltoticks-script: more than one script file\n" << kUsage;
            return std::nullopt;
        } else {
            line.file = arg;
        }
    }
    return line;
}

}  // namespace

int scriptMain(int argc, char** argv, const ServicesFactory& makeServices,
               const LineUpStoreFactory& makeLineUps) {
    const std::optional<CommandLine> parsed = parseCommandLine(argc, argv, std::cerr);
    if (!parsed) {
        return kScriptMalformed;
    }
    if (parsed->help) {
        std::cout << helpText();
        return kScriptOk;
    }
    if (parsed->version) {
        std::cout << "keltoticks-script " << kAppVersion << '\n';
        return kScriptOk;
    }
    const ScriptOptions& options = parsed->options;
    const std::optional<std::string>& settings = parsed->settings;
    const std::optional<std::string>& file = parsed->file;
    SessionServices services;
    if (makeServices) {
        auto made = makeServices(settings, std::cerr);
        if (!made) {
            return kScriptMalformed;
        }
        services = std::move(*made);
    } else if (settings) {
        std::cerr << "keltoticks-script: this build reads no settings file\n";
        return kScriptMalformed;
    }
    std::unique_ptr<LineUpStore> lineUps;
    if (makeLineUps) {
        lineUps = makeLineUps(parsed->dataDir);
    } else if (parsed->dataDir) {
        std::cerr << "keltoticks-script: this build keeps no saved line-ups\n";
        return kScriptMalformed;
    }
    ScriptRunner runner(options, std::cout, std::cerr, std::move(services), lineUps.get());
    if (!file || *file == "-") {
        return runner.run(std::cin);
    }
    // A directory opens like a file and fails only at the first read: name it plainly.
    std::error_code error;
    if (std::filesystem::is_directory(*file, error)) {
        std::cerr << "keltoticks-script: cannot read " << *file << ": it is a directory\n";
        return kScriptMalformed;
    }
    std::ifstream in(*file);
    if (!in) {
        std::cerr << "keltoticks-script: cannot read " << *file << '\n';
        return kScriptMalformed;
    }
    return runner.run(in, *file);
}

}  // namespace kt
