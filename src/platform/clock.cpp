/*
 * Keeps pending calls in an unsorted list and hands them to the invoker, earliest first, as time
 * is advanced.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace kt {

void Clock::callLater(std::string method, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        seconds = 0;
    }
    const double due = now_ + seconds;
    // Frames that take no time (a script's) would otherwise pile up one call per frame.
    if (std::any_of(calls_.begin(), calls_.end(),
                    [&](const Call& c) { return c.due == due && c.method == method; })) {
        return;
    }
    calls_.push_back({due, nextOrder_++, std::move(method)});
}

void Clock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return;
    }
    const double target = now_ + seconds;
    // The earliest call is searched anew each round because the invoked method may schedule more.
    // With advance(1) from 0, a call due at 0.4 that asks for another 0.5 later gets that one at
    // 0.9, in this same pass.
    for (;;) {
        auto next =
            std::min_element(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) {
                return a.due < b.due || (a.due == b.due && a.order < b.order);
            });
        if (next == calls_.end() || next->due > target) {
            break;
        }
        // Taken out of the list before it is invoked, since a new call may reallocate the vector
        // and invalidate the iterator.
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
