#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace kt {

void Clock::callLater(std::string method, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        seconds = 0;
    }
    calls_.push_back({now_ + seconds, nextOrder_++, std::move(method)});
}

void Clock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return;
    }
    const double target = now_ + seconds;
    for (;;) {
        auto next =
            std::min_element(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) {
                return a.due < b.due || (a.due == b.due && a.order < b.order);
            });
        if (next == calls_.end() || next->due > target) {
            break;
        }
        Call call = std::move(*next);
        calls_.erase(next);
        now_ = std::max(now_, call.due);
        if (invoker_) {
            invoker_(call.method);
        }
    }
    now_ = target;
}

}  // namespace kt
