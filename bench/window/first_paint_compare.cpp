// Starts several window programs many times, in a fresh random order each round with a pause
// between runs so that the display server settles, and compares, from the paints each one
// flushes to the platform (seen by the paint hook preloaded into it, not by anything the program
// reports), the time from launch to its first paint and to its complete screen: the last paint
// before the window stays quiet for 200 ms. It also compares each one's peak memory. The times are
// given as ratios to the first paint of the program named "floor" (else the first program).
//
//   kt_first_paint_compare RUNS PAUSE_MS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...] ...
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// A program that has not painted by then is stopped and counts as failed.
constexpr int kTimeoutMs = 20000;
// A window that paints nothing more for this long shows its complete screen.
constexpr int kQuietMs = 200;

struct Run {
    double firstPaintMs = 0;
    double completeMs = 0;
    double peakMiB = 0;
    bool ok = false;
};

struct Program {
    std::string name;
    std::vector<char*> argv;  // null-terminated
    std::vector<double> firstMs;
    std::vector<double> completeMs;
    std::vector<double> mib;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Run launch(const std::vector<char*>& argv, const std::string& hook) {
    int paints[2];
    if (pipe(paints) != 0) {
        return {};
    }
    const long long started = monotonicNs();
    const pid_t child = fork();
    if (child < 0) {
        return {};
    }
    if (child == 0) {
        close(paints[0]);
        setenv("LD_PRELOAD", hook.c_str(), 1);
        setenv("KT_PAINT_FD", std::to_string(paints[1]).c_str(), 1);
        // Platform chatter would drown the figures; a failed start shows as no paint.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(paints[1]);
    Run run;
    long long first = 0;
    long long last = 0;
    std::string seen;
    char buffer[512];
    pollfd readable{paints[0], POLLIN, 0};
    for (;;) {
        const int ready = poll(&readable, 1, first == 0 ? kTimeoutMs : kQuietMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;  // quiet for long enough, or never painted
        }
        const ssize_t n = read(paints[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;  // the program ended
        }
        seen.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = seen.find('\n')) != std::string::npos;
             seen.erase(0, end + 1)) {
            last = std::atoll(seen.substr(0, end).c_str());
            first = first == 0 ? last : first;
        }
    }
    close(paints[0]);
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.ok = first != 0;
    run.firstPaintMs = static_cast<double>(first - started) / 1e6;
    run.completeMs = static_cast<double>(last - started) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<Program> parsePrograms(int argc, char** argv, int from) {
    std::vector<Program> programs;
    for (int i = from; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            programs.emplace_back();
            continue;
        }
        if (programs.empty()) {
            return {};
        }
        Program& p = programs.back();
        if (p.name.empty()) {
            p.name = argv[i];
        } else {
            p.argv.push_back(argv[i]);
        }
    }
    for (Program& p : programs) {
        if (p.argv.empty()) {
            return {};
        }
        p.argv.push_back(nullptr);
    }
    return programs;
}

}  // namespace

std::string spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%7.1f (%5.1f-%5.1f)", median(values),
                  *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    return text;
}

int main(int argc, char** argv) {
    std::vector<Program> programs =
        argc > 3 ? parsePrograms(argc, argv, 3) : std::vector<Program>{};
    if (programs.size() < 2) {
        std::fprintf(stderr,
                     "usage: %s RUNS PAUSE_MS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM ...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const auto pause = std::chrono::milliseconds(std::max(0, std::atoi(argv[2])));
    const std::string hook =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libkt_paint_hook.so")
            .string();
    if (!std::filesystem::exists(hook)) {
        std::fprintf(stderr, "missing %s: build the benchmarks first\n", hook.c_str());
        return 2;
    }

    // One warm-up of each, so that all start from warm file caches.
    for (Program& p : programs) {
        launch(p.argv, hook);
        std::this_thread::sleep_for(pause);
    }
    std::mt19937 random(std::random_device{}());
    std::vector<std::size_t> order(programs.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    for (int round = 0; round < runs; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order) {
            Program& p = programs[i];
            const Run r = launch(p.argv, hook);
            if (!r.ok) {
                std::fprintf(stderr, "%s painted nothing\n", p.name.c_str());
                return 1;
            }
            p.firstMs.push_back(r.firstPaintMs);
            p.completeMs.push_back(r.completeMs);
            p.mib.push_back(r.peakMiB);
            std::this_thread::sleep_for(pause);
        }
    }

    const auto named = std::find_if(programs.begin(), programs.end(),
                                    [](const Program& p) { return p.name == "floor"; });
    const Program& floor = named != programs.end() ? *named : programs.front();
    const double floorMs = median(floor.firstMs);
    const double floorMiB = median(floor.mib);
    std::printf("%-14s %22s %22s %9s   to %s's first paint: first, complete; memory\n",
                "ms: median (min-max)", "first paint", "complete screen", "peak MiB",
                floor.name.c_str());
    for (const Program& p : programs) {
        const double mib = median(p.mib);
        // Memory moves little between runs: three places tell a ratio at a goal from one past it.
        std::printf("%-14s %22s %22s %9.2f   %.2fx, %.2fx; %.3fx\n", p.name.c_str(),
                    spread(p.firstMs).c_str(), spread(p.completeMs).c_str(), mib,
                    median(p.firstMs) / floorMs, median(p.completeMs) / floorMs, mib / floorMiB);
    }
    std::printf("(%d runs each, interleaved in random order, %lld ms apart)\n", runs,
                static_cast<long long>(pause.count()));
    return 0;
}
