// Starts several window programs many times, in a fresh random order each round with a pause
// between runs so that the display server settles, and compares the time from launch until
// each reports its first paint (a line "painted" on standard output) and each one's peak
// memory. The last program is the subject; the others are its references.
//
//   kt_first_paint_compare RUNS PAUSE_MS -- NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...] ...
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// A program that has not painted by then is stopped and counts as failed.
constexpr int kTimeoutMs = 20000;

struct Run {
    double firstPaintMs = 0;
    double peakMiB = 0;
    bool ok = false;
};

struct Program {
    std::string name;
    std::vector<char*> argv;  // null-terminated
    std::vector<double> ms;
    std::vector<double> mib;
};

Run launch(const std::vector<char*>& argv) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        return {};
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Platform chatter would drown the figures; a failed start shows as no first paint.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Run run;
    std::string seen;
    char buffer[256];
    ssize_t n = 0;
    pollfd readable{out[0], POLLIN, 0};
    while (poll(&readable, 1, kTimeoutMs) > 0 && (n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (!run.ok && seen.find("painted\n") != std::string::npos) {
            run.ok = true;
            run.firstPaintMs = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - started)
                                   .count();
        }
    }
    close(out[0]);
    if (!run.ok) {
        kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

    // One warm-up of each, so that all start from warm file caches.
    for (Program& p : programs) {
        launch(p.argv);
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
            const Run r = launch(p.argv);
            if (!r.ok) {
                std::fprintf(stderr, "%s did not report its first paint\n", p.name.c_str());
                return 1;
            }
            p.ms.push_back(r.firstPaintMs);
            p.mib.push_back(r.peakMiB);
            std::this_thread::sleep_for(pause);
        }
    }

    const Program& subject = programs.back();
    const double subjectMs = median(subject.ms);
    const double subjectMiB = median(subject.mib);
    std::printf("%-14s %28s %14s   %s\n", "", "first paint ms: median (min-max)", "peak MiB",
                "subject's ratio: time, memory");
    for (const Program& p : programs) {
        const double ms = median(p.ms);
        const double mib = median(p.mib);
        std::printf("%-14s %14.1f (%5.1f-%5.1f) %14.2f", p.name.c_str(), ms,
                    *std::min_element(p.ms.begin(), p.ms.end()),
                    *std::max_element(p.ms.begin(), p.ms.end()), mib);
        if (&p != &subject) {
            // Memory moves little between runs: three places tell a ratio at a goal from one past
            // it.
            std::printf("   %.2fx, %.3fx", subjectMs / ms, subjectMiB / mib);
        }
        std::printf("\n");
    }
    std::printf("(%d runs each, interleaved in random order, %lld ms apart)\n", runs,
                static_cast<long long>(pause.count()));
    return 0;
}
