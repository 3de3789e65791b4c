#pragma once

#include <optional>
#include <string>

namespace kt {

struct AppOptions {
    std::optional<std::string> settingsFile;
    bool help = false;
    // Print the calculator's diagnostic lines, not only its warnings.
    bool verbose = false;
    // The command line names a platform itself (-platform NAME): Qt's own option.
    bool platformArgument = false;
    // For start-up measurements: print "painted" once the window has been painted, then quit.
    bool quitAfterFirstPaint = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line is fine
};

// Reads the window's own options; options with a single dash are Qt's and are left to it.
ParsedOptions parseAppOptions(int argc, const char* const* argv);

inline constexpr const char* kAppUsage =
    "usage: keltoticks [--settings FILE] [--verbose] [--quit-after-first-paint] [Qt options]\n";

}  // namespace kt
