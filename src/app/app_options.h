#pragma once

#include <optional>
#include <string>

namespace kt {

struct AppOptions {
    std::optional<std::string> settingsFile;
    // The folder of the saved line-ups, instead of the user's data folder.
    std::optional<std::string> dataDir;
    // Starts from the start set-up instead of the one kept at the last exit.
    bool fresh = false;
    bool help = false;
    // Print the calculator's diagnostic lines, not only its warnings.
    bool verbose = false;
    bool version = false;
    // The command line names a platform itself (-platform NAME): Qt's own option.
    bool platformArgument = false;
    // For start-up measurements: print "painted" once the window has been painted, then quit.
    bool quitAfterFirstPaint = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line is fine
};

// Reads the window's command line. Qt's own options (-platform NAME, -style NAME, ...) are
// accepted and left to Qt; anything else unknown is an error.
ParsedOptions parseAppOptions(int argc, const char* const* argv);

// One line: how to call the window.
std::string appUsageLine();

// The usage line, what the program does, and every option it takes.
std::string appHelpText();

// "keltoticks VERSION".
std::string appVersionText();

}  // namespace kt
