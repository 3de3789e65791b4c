#pragma once

// The part of Google Benchmark's interface that the core's benchmarks use, for the WebAssembly
// build, where that library is not to be had: the same benchmark sources run on both builds.
// Each benchmark doubles its iterations until a run takes half a second, and the best of three
// such runs is reported, in Google Benchmark's JSON format.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

class State {
  public:
    explicit State(std::int64_t iterations) : left_(iterations) {}

    // Not trivial, so that `for (auto _ : state)` is no unused variable.
    struct Value {
        Value() {}
        ~Value() {}
    };
    class Iterator {
      public:
        explicit Iterator(State* state) : state_(state) {}
        bool operator!=(const Iterator&) const { return state_->left_ > 0; }
        void operator++() { --state_->left_; }
        Value operator*() const { return {}; }

      private:
        State* state_;
    };
    Iterator begin();
    Iterator end() { return Iterator(this); }

    std::map<std::string, double> counters;

  private:
    friend void runAll(const std::string& filter);
    std::int64_t left_;
    double startSeconds_ = 0;
};

template <class T>
inline void DoNotOptimize(const T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

using Function = void (*)(State&);

class Benchmark {
  public:
    Benchmark(const char* name, Function function);
    Benchmark* Unit(TimeUnit unit) {
        unit_ = unit;
        return this;
    }

    const char* name_;
    Function function_;
    TimeUnit unit_ = kNanosecond;
};

// Runs the registered benchmarks whose names contain `filter` and prints the results.
void runAll(const std::string& filter);

}  // namespace benchmark

#define KT_BENCHMARK_JOIN2(a, b) a##b
#define KT_BENCHMARK_JOIN(a, b) KT_BENCHMARK_JOIN2(a, b)
#define BENCHMARK(function)                                                                      \
    [[maybe_unused]] static ::benchmark::Benchmark* KT_BENCHMARK_JOIN(kt_benchmark_, __LINE__) = \
        (new ::benchmark::Benchmark(#function, function))
