/*
 * Judges from the environment alone, without connecting to a display, whether a window could open.
 * A platform named on the command line settles the question first, then QT_QPA_PLATFORM; with
 * neither, one of the two display variables is enough. On macOS and Windows the answer is always
 * empty.
 */
#include "app/display_check.h"

#include <string_view>

namespace kt {

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

constexpr const char* kFix =
    "Start it from a desktop session, under a virtual display (xvfb-run -a keltoticks), or "
    "without a window on screen (QT_QPA_PLATFORM=offscreen keltoticks).\n";

}  // namespace

std::string missingDisplayMessage(const std::function<const char*(const char*)>& environment,
                                  bool platformArgument) {
#if defined(__APPLE__) || defined(_WIN32)
    (void)environment;
    (void)platformArgument;
    return {};
#else
    if (platformArgument) {
        return {};
    }
    const bool x11 = isSet(environment("DISPLAY"));
    const bool wayland = isSet(environment("WAYLAND_DISPLAY"));
    const char* platform = environment("QT_QPA_PLATFORM");
    if (isSet(platform)) {
        const std::string_view chosen(platform);
        // Matching the prefix covers variants as well: "wayland-egl" is held to WAYLAND_DISPLAY
        // just as "wayland" is.
        if (chosen.starts_with("xcb") && !x11) {
            return std::string(
                       "keltoticks: QT_QPA_PLATFORM asks for X11 (xcb), but DISPLAY is "
                       "not set.\n") +
                   kFix;
        }
        if (chosen.starts_with("wayland") && !wayland) {
            return std::string(
                       "keltoticks: QT_QPA_PLATFORM asks for Wayland, but "
                       "WAYLAND_DISPLAY is not set.\n") +
                   kFix;
        }
        // Platforms such as offscreen need neither variable, so an explicit choice of another
        // platform is accepted as it is.
        return {};
    }
    if (!x11 && !wayland) {
        return std::string(
                   "keltoticks: no display to open the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n") +
               kFix;
    }
    return {};
#endif
}

}  // namespace kt
