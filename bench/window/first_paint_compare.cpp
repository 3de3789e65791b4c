// Starts two window programs in turn, many times, and compares the time from launch until each
// reports its first paint (a line "painted" on standard output) and each one's peak memory.
//
//   kt_first_paint_compare RUNS REFERENCE [REFERENCE ARG] -- PROGRAM [PROGRAM ARGS...]
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A program that has not painted by then is stopped and counts as failed.
constexpr int kTimeoutMs = 20000;

struct Run {
    double firstPaintMs = 0;
    double peakMiB = 0;
    bool ok = false;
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

struct Summary {
    std::vector<double> ms;
    std::vector<double> mib;
};

}  // namespace

int main(int argc, char** argv) {
    int split = 3;
    while (split < argc && std::string(argv[split]) != "--") {
        ++split;
    }
    if (argc < 3 || split + 1 >= argc) {
        std::fprintf(stderr, "usage: %s RUNS REFERENCE [ARGS...] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<char*> reference(argv + 2, argv + split);
    reference.push_back(nullptr);
    std::vector<char*> program(argv + split + 1, argv + argc);
    program.push_back(nullptr);
    const std::string referenceName = reference.size() > 2 ? "empty + label" : "empty window";

    // One warm-up of each, so that both start from warm file caches.
    launch(reference);
    launch(program);
    Summary ref;
    Summary app;
    for (int i = 0; i < runs; ++i) {
        for (auto [argvOf, summary] : {std::pair{&reference, &ref}, std::pair{&program, &app}}) {
            const Run r = launch(*argvOf);
            if (!r.ok) {
                std::fprintf(stderr, "%s did not report its first paint\n", (*argvOf)[0]);
                return 1;
            }
            summary->ms.push_back(r.firstPaintMs);
            summary->mib.push_back(r.peakMiB);
        }
    }
    const double refMs = median(ref.ms);
    const double appMs = median(app.ms);
    const double refMiB = *std::max_element(ref.mib.begin(), ref.mib.end());
    const double appMiB = *std::max_element(app.mib.begin(), app.mib.end());
    std::printf("%-14s %26s %18s\n", "", "first paint (median)", "peak memory");
    std::printf("%-14s %23.1f ms %14.1f MiB\n", referenceName.c_str(), refMs, refMiB);
    std::printf("%-14s %23.1f ms %14.1f MiB\n", "keltoticks", appMs, appMiB);
    std::printf("%-14s %25.2fx %17.2fx\n", "ratio", appMs / refMs, appMiB / refMiB);
    std::printf("(%d runs each, alternating)\n", runs);
    return 0;
}
