// Types keys into window programs on an X display and times each key from the moment it is sent
// (XTEST) to its finished repaint: the last paint the program flushes (seen by the paint hook
// preloaded into it) before it stays quiet for 100 ms. The programs run one at a time, in a fresh
// random order each round; each run waits until its window has settled, then types KEYS keys into
// the field that holds the keyboard, a digit and a backspace in turn so that the value stays the
// same size. Prints medians with min-max, and the ratios to the first program, the reference.
//
//   kt_key_repaint_compare ROUNDS KEYS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...] ...
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "paint_watch.h"

using namespace kt::bench;

namespace {

constexpr int kStartTimeoutMs = 20000;
// A window that paints nothing more for this long after launch has settled.
constexpr int kSettledMs = 500;
// ...and after a key, has finished its repaint.
constexpr int kQuietMs = 100;
// A key that brings no paint by then is counted as lost.
constexpr int kKeyTimeoutMs = 2000;

constexpr xcb_keysym_t kDigitOne = 0x31;
constexpr xcb_keysym_t kBackSpace = 0xff08;

struct Program {
    Command command;
    std::vector<double> ms;
    int failed = 0;  // runs that never settled or lost a key
};

// The first key code that types `symbol`, or 0.
xcb_keycode_t keycodeFor(xcb_connection_t* x, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr),
        &std::free);
    if (!mapping) {
        return 0;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        if (symbols[code * perCode] == symbol) {
            return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
    }
    return 0;
}

void typeKey(xcb_connection_t* x, xcb_keycode_t code) {
    xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x);
}

// One launch typing `keys` keys; false when the window never settled or a key brought no paint.
bool measure(Program& p, const std::string& hook, xcb_connection_t* x,
             const std::vector<xcb_keycode_t>& codes, int keys) {
    WatchedProgram run = startWatched(p.command.argv, hook);
    bool ok = watchUntilQuiet(run, kStartTimeoutMs, kSettledMs).firstNs != 0;
    for (int i = 0; ok && i < keys; ++i) {
        const long long sent = monotonicNs();
        typeKey(x, codes[static_cast<std::size_t>(i) % codes.size()]);
        const Paints paints = watchUntilQuiet(run, kKeyTimeoutMs, kQuietMs);
        ok = paints.lastNs != 0;
        if (ok) {
            p.ms.push_back(static_cast<double>(paints.lastNs - sent) / 1e6);
        }
    }
    stopWatched(run);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Program> programs;
    for (Command& command : argc > 3 ? parseCommands(argc, argv, 3) : std::vector<Command>{}) {
        programs.push_back({std::move(command), {}, 0});
    }
    if (programs.size() < 2) {
        std::fprintf(stderr,
                     "usage: %s ROUNDS KEYS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM ...\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const int keys = std::max(1, std::atoi(argv[2]));
    const std::string hook = paintHook();
    if (hook.empty()) {
        std::fprintf(stderr, "missing the paint hook: build the benchmarks first\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "no X display to type on (run it under xvfb-run)\n");
        return 2;
    }
    const std::vector<xcb_keycode_t> codes{keycodeFor(x, kDigitOne), keycodeFor(x, kBackSpace)};
    if (codes[0] == 0 || codes[1] == 0) {
        std::fprintf(stderr, "the display's keyboard has no digit or backspace key\n");
        return 2;
    }

    inRandomOrder(programs.size(), rounds, [&](std::size_t i) {
        // A run that goes wrong is counted and told, and the others go on.
        if (!measure(programs[i], hook, x, codes, keys)) {
            ++programs[i].failed;
        }
    });
    xcb_disconnect(x);
    for (const Program& p : programs) {
        if (p.failed > 0) {
            std::fprintf(stderr, "%s: %d of its runs never settled or lost a key\n",
                         p.command.name.c_str(), p.failed);
        }
        if (p.ms.empty()) {
            return 1;
        }
    }

    const double referenceMs = median(programs.front().ms);
    std::printf("%-14s %24s   to %s\n", "", "key to repaint ms: median (min-max)",
                programs.front().command.name.c_str());
    for (const Program& p : programs) {
        std::printf("%-14s %24s   %.2fx\n", p.command.name.c_str(), spread(p.ms).c_str(),
                    median(p.ms) / referenceMs);
    }
    std::printf("(%d keys each, %d runs of %d, in random order)\n", rounds * keys, rounds, keys);
    return 0;
}
