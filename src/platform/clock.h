#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

// Time for delayed calls. The calculator's only timer is a delayed call of a named method;
// the front end decides how time passes (real time in the window, `wait` in a script).
class Clock {
  public:
    using Invoker = std::function<void(const std::string& method)>;

    explicit Clock(Invoker invoker = {}) : invoker_(std::move(invoker)) {}
    void setInvoker(Invoker invoker) { invoker_ = std::move(invoker); }

    double now() const { return now_; }
    // Schedules `method` to be invoked `seconds` from now. A call of the same method already due
    // at that moment stands for this one: the delayed methods decide afresh when they run, so a
    // second run at the same moment would do nothing the first did not.
    void callLater(std::string method, double seconds);
    // Moves time forward and runs the calls that fall due, in the order they fall due
    // (equal times in the order they were scheduled).
    void advance(double seconds);
    std::size_t pending() const { return calls_.size(); }
    // Back to time 0 with nothing scheduled, as a new clock: what scheduled the calls has
    // started over.
    void startOver() {
        now_ = 0;
        nextOrder_ = 0;
        calls_.clear();
    }

  private:
    struct Call {
        double due;
        std::uint64_t order;
        std::string method;
    };
    Invoker invoker_;
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Call> calls_;
};

}  // namespace kt
