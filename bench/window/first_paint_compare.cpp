// Starts several window programs many times, in a fresh random order each round with a pause
// between runs so that the display server settles, and compares, from the paints each one
// flushes to the platform (seen by the paint hook preloaded into it, not by anything the program
// reports), the time from launch to its first paint and to its complete screen: the last paint
// before the window stays quiet for 200 ms. It also compares each one's peak memory. The times are
// given as ratios to the first paint of the program named "floor" (else the first program).
//
//   kt_first_paint_compare RUNS PAUSE_MS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...] ...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "paint_watch.h"

using namespace kt::bench;

namespace {

// A program that has not painted by then is stopped and counts as failed.
constexpr int kTimeoutMs = 20000;
// A window that paints nothing more for this long shows its complete screen.
constexpr int kQuietMs = 200;

struct Program {
    Command command;
    std::vector<double> firstMs;
    std::vector<double> completeMs;
    std::vector<double> mib;
    int failed = 0;
};

// One launch: false when the program painted nothing.
bool measure(Program& p, const std::string& hook) {
    WatchedProgram run = startWatched(p.command.argv, hook);
    const Paints paints = watchUntilQuiet(run, kTimeoutMs, kQuietMs);
    const double mib = stopWatched(run);
    if (paints.firstNs == 0) {
        return false;
    }
    p.firstMs.push_back(static_cast<double>(paints.firstNs - run.startedNs) / 1e6);
    p.completeMs.push_back(static_cast<double>(paints.lastNs - run.startedNs) / 1e6);
    p.mib.push_back(mib);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Program> programs;
    for (Command& command : argc > 3 ? parseCommands(argc, argv, 3) : std::vector<Command>{}) {
        programs.push_back({std::move(command), {}, {}, {}, 0});
    }
    if (programs.size() < 2) {
        std::fprintf(stderr,
                     "usage: %s RUNS PAUSE_MS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM ...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const auto pause = std::chrono::milliseconds(std::max(0, std::atoi(argv[2])));
    const std::string hook = paintHook();
    if (hook.empty()) {
        std::fprintf(stderr, "missing the paint hook: build the benchmarks first\n");
        return 2;
    }

    // One warm-up of each, so that all start from warm file caches.
    for (Program& p : programs) {
        Program warmUp{p.command, {}, {}, {}, 0};
        measure(warmUp, hook);
        std::this_thread::sleep_for(pause);
    }
    inRandomOrder(programs.size(), runs, [&](std::size_t i) {
        // A launch that paints nothing is counted and told, and the run goes on.
        if (!measure(programs[i], hook)) {
            ++programs[i].failed;
        }
        std::this_thread::sleep_for(pause);
    });

    for (const Program& p : programs) {
        if (p.failed > 0) {
            std::fprintf(stderr, "%s painted nothing in %d of its launches\n",
                         p.command.name.c_str(), p.failed);
        }
        if (p.firstMs.empty()) {
            return 1;
        }
    }
    const auto named = std::find_if(programs.begin(), programs.end(),
                                    [](const Program& p) { return p.command.name == "floor"; });
    const Program& floor = named != programs.end() ? *named : programs.front();
    const double floorMs = median(floor.firstMs);
    const double floorMiB = median(floor.mib);
    std::printf("%-14s %22s %22s %9s   to %s's first paint: first, complete; memory\n",
                "ms: median (min-max)", "first paint", "complete screen", "peak MiB",
                floor.command.name.c_str());
    for (const Program& p : programs) {
        const double mib = median(p.mib);
        // Memory moves little between runs: three places tell a ratio at a goal from one past it.
        std::printf("%-14s %22s %22s %9.2f   %.2fx, %.2fx; %.3fx\n", p.command.name.c_str(),
                    spread(p.firstMs).c_str(), spread(p.completeMs).c_str(), mib,
                    median(p.firstMs) / floorMs, median(p.completeMs) / floorMs, mib / floorMiB);
    }
    std::printf("(%d runs each, interleaved in random order, %lld ms apart)\n", runs,
                static_cast<long long>(pause.count()));
    return 0;
}
