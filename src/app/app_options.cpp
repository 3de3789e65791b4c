#include "app/app_options.h"

#include <string_view>

namespace kt {

ParsedOptions parseAppOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--settings") {
            if (i + 1 >= argc) {
                parsed.error = "--settings needs a FILE";
                return parsed;
            }
            parsed.options.settingsFile = argv[++i];
        } else if (arg.starts_with("--settings=")) {
            parsed.options.settingsFile = std::string(arg.substr(11));
        } else if (arg == "--verbose") {
            parsed.options.verbose = true;
        } else if (arg == "--quit-after-first-paint") {
            parsed.options.quitAfterFirstPaint = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.options.help = true;
        } else if (arg.starts_with("--")) {
            parsed.error = "unknown option " + std::string(arg);
            return parsed;
        } else if (arg == "-platform") {
            parsed.options.platformArgument = true;
        }
    }
    return parsed;
}

}  // namespace kt
