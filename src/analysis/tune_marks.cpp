#include "analysis/tune_marks.h"

#include <cmath>

namespace kt {

namespace {

// Rune speeds are whole; a distance is counted in whole points, in double so that rune speeds
// near the ends of the 32-bit range cannot overflow it.
std::string points(double distance) {
    return std::to_string(static_cast<long long>(std::ceil(distance)));
}

}  // namespace

std::string tuneMark(const TuneRange& range, float typedRune) {
    if (!range.span) {
        return {};
    }
    const auto typed = static_cast<double>(typedRune);
    const RuneSpan& span = *range.span;
    if (span.contains(typed)) {
        return "✓";
    }
    if (typed > span.hi) {
        return points(typed - span.hi) + " too fast";
    }
    if (range.below && range.below->contains(typed)) {
        return "✓ below the gap";
    }
    const int nearest = range.below && typed < range.below->lo ? range.below->lo : span.lo;
    return points(nearest - typed) + " short";
}

bool typedRuneWorks(const TuneRange& range, float typedRune) {
    if (!range.span) {
        return false;
    }
    const auto typed = static_cast<double>(typedRune);
    const RuneSpan& span = *range.span;
    if (span.contains(typed)) {
        return true;
    }
    return typed <= span.hi && range.below && range.below->contains(typed);
}

std::string spanText(const RuneSpan& span) {
    if (span.lo == span.hi) {
        return std::to_string(span.lo);
    }
    return std::to_string(span.lo) + "–" + std::to_string(span.hi);
}

}  // namespace kt
