#include "paint_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <random>

namespace kt::bench {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<Command> parseCommands(int argc, char** argv, int from) {
    std::vector<Command> commands;
    for (int i = from; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            commands.emplace_back();
            continue;
        }
        if (commands.empty()) {
            return {};
        }
        Command& c = commands.back();
        if (c.name.empty()) {
            c.name = argv[i];
        } else {
            c.argv.push_back(argv[i]);
        }
    }
    for (Command& c : commands) {
        if (c.argv.empty()) {
            return {};
        }
        c.argv.push_back(nullptr);
    }
    return commands;
}

std::string paintHook() {
    const std::filesystem::path hook =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libkt_paint_hook.so";
    return std::filesystem::exists(hook) ? hook.string() : std::string();
}

WatchedProgram startWatched(const std::vector<char*>& argv, const std::string& hook) {
    int paints[2];
    if (pipe(paints) != 0) {
        return {};
    }
    WatchedProgram program;
    program.startedNs = monotonicNs();
    program.pid = fork();
    if (program.pid < 0) {
        close(paints[0]);
        close(paints[1]);
        return {};
    }
    if (program.pid == 0) {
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
    program.paints = paints[0];
    return program;
}

Paints watchUntilQuiet(WatchedProgram& program, int timeoutMs, int quietMs) {
    Paints seen;
    std::string pending;
    char buffer[512];
    pollfd readable{program.paints, POLLIN, 0};
    for (;;) {
        const int ready = poll(&readable, 1, seen.firstNs == 0 ? timeoutMs : quietMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return seen;  // quiet for long enough, or no paint in time
        }
        const ssize_t n = read(program.paints, buffer, sizeof buffer);
        if (n <= 0) {
            return seen;  // the program ended
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
             pending.erase(0, end + 1)) {
            seen.lastNs = std::atoll(pending.substr(0, end).c_str());
            seen.firstNs = seen.firstNs == 0 ? seen.lastNs : seen.firstNs;
        }
    }
}

double stopWatched(WatchedProgram& program) {
    if (program.pid <= 0) {
        return 0;
    }
    close(program.paints);
    kill(program.pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(program.pid, &status, 0, &usage);
    program.pid = -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void inRandomOrder(std::size_t count, int rounds, const std::function<void(std::size_t)>& measure) {
    std::mt19937 random(std::random_device{}());
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order) {
            measure(i);
        }
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%7.1f (%5.1f-%5.1f)", median(values),
                  *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    return text;
}

}  // namespace kt::bench
