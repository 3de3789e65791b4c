#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"

namespace benchmark {

namespace {

std::vector<Benchmark*>& registered() {
    static std::vector<Benchmark*> all;
    return all;
}

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const char* unitName(TimeUnit unit) {
    return unit == kMillisecond ? "ms" : unit == kMicrosecond ? "us" : "ns";
}

double perUnit(TimeUnit unit) {
    return unit == kMillisecond ? 1e3 : unit == kMicrosecond ? 1e6 : 1e9;
}

}  // namespace

Benchmark::Benchmark(const char* name, Function function) : name_(name), function_(function) {
    registered().push_back(this);
}

State::Iterator State::begin() {
    startSeconds_ = nowSeconds();
    return Iterator(this);
}

void runAll(const std::string& filter) {
    constexpr double kMinSeconds = 0.5;
    std::printf("{\n  \"benchmarks\": [");
    const char* separator = "\n";
    for (const Benchmark* b : registered()) {
        if (std::string(b->name_).find(filter) == std::string::npos) {
            continue;
        }
        double best = 0;
        std::int64_t bestIterations = 0;
        for (int repetition = 0; repetition < 3; ++repetition) {
            for (std::int64_t iterations = 1;; iterations *= 2) {
                State state(iterations);
                b->function_(state);
                const double seconds = nowSeconds() - state.startSeconds_;
                if (seconds >= kMinSeconds || iterations >= (std::int64_t{1} << 40)) {
                    const double each = seconds / static_cast<double>(iterations);
                    if (bestIterations == 0 || each < best) {
                        best = each;
                        bestIterations = iterations;
                    }
                    break;
                }
            }
        }
        const double time = best * perUnit(b->unit_);
        std::printf(
            "%s    {\"name\": \"%s\", \"iterations\": %lld, \"real_time\": %.6g, "
            "\"cpu_time\": %.6g, \"time_unit\": \"%s\"}",
            separator, b->name_, static_cast<long long>(bestIterations), time, time,
            unitName(b->unit_));
        separator = ",\n";
    }
    std::printf("\n  ]\n}\n");
}

}  // namespace benchmark

// An argument keeps only the benchmarks whose names contain it.
int main(int argc, char** argv) {
    benchmark::runAll(argc > 1 ? argv[1] : "");
    return 0;
}
