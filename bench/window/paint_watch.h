#pragma once

// Launching a window program with the paint hook preloaded, and reading the paints it flushes:
// what the start-up and key benchmarks share.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kt::bench {

long long monotonicNs();

// A program to measure, as named on the command line: -- NAME PROGRAM [ARGS...].
struct Command {
    std::string name;
    std::vector<char*> argv;  // null-terminated
};
// The commands from argv[from] on; none when they are malformed.
std::vector<Command> parseCommands(int argc, char** argv, int from);

// The paint hook, built beside the benchmark's own executable; empty when it is missing.
std::string paintHook();

// A program started with the paint hook, its output silenced.
struct WatchedProgram {
    pid_t pid = -1;
    int paints = -1;  // the hook's reports: one line per flush
    long long startedNs = 0;
};
WatchedProgram startWatched(const std::vector<char*>& argv, const std::string& hook);

// The first and the last flush (CLOCK_MONOTONIC ns) until the program has flushed nothing for
// `quietMs`, has ended, or, before its first flush, `timeoutMs` passed; 0 for none.
struct Paints {
    long long firstNs = 0;
    long long lastNs = 0;
};
Paints watchUntilQuiet(WatchedProgram& program, int timeoutMs, int quietMs);

// Stops the program; its peak memory in MiB.
double stopWatched(WatchedProgram& program);

// Calls `measure` with each of 0 .. count - 1 once a round, in a fresh random order each round,
// so that no program always runs after the same one.
void inRandomOrder(std::size_t count, int rounds, const std::function<void(std::size_t)>& measure);

double median(std::vector<double> values);
// "median (min-max)", one decimal.
std::string spread(const std::vector<double>& values);

}  // namespace kt::bench
