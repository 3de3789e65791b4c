#include "model/float_chars.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace kt {

namespace {

// A positive number as significant digits without leading or trailing zeros, and the place of
// the decimal point after the first `point` of them (negative: zeros come first).
struct Decimal {
    char digits[16];
    int count = 0;
    int point = 0;
};

// The shortest digits that read back to `magnitude` (finite, above zero): those of {fmt}'s
// Dragonbox, which its "{}" writes, taken without the detour through text.
Decimal shortestDigits(float magnitude) {
    const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
    std::uint32_t significand = shortest.significand;
    int exponent = shortest.exponent;
    while (significand != 0 && significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    Decimal d;
    d.count = static_cast<int>(
        std::to_chars(d.digits, d.digits + sizeof d.digits, significand).ptr - d.digits);
    d.point = d.count + exponent;
    return d;
}

std::string scientific(const Decimal& d) {
    char text[32];
    char* out = text;
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        for (int i = 1; i < d.count; ++i) {
            *out++ = d.digits[i];
        }
    }
    const int exponent = d.point - 1;
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int size = std::abs(exponent);
    if (size < 10) {
        *out++ = '0';
    }
    out = std::to_chars(out, text + sizeof text, size).ptr;
    return std::string(text, out);
}

std::string fixed(float magnitude, const Decimal& d) {
    if (d.point >= d.count) {
        // A whole number (no float with a fraction reads back from digits without one): all of
        // its exact digits.
        if (magnitude < 18446744073709551616.0f) {
            char text[24];
            const auto whole = static_cast<std::uint64_t>(magnitude);
            return std::string(text, std::to_chars(text, text + sizeof text, whole).ptr);
        }
        return fixedText(static_cast<double>(magnitude), 0);
    }
    char text[64];
    char* out = text;
    if (d.point <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = d.point; i < 0; ++i) {
            *out++ = '0';
        }
        for (int i = 0; i < d.count; ++i) {
            *out++ = d.digits[i];
        }
    } else {
        for (int i = 0; i < d.count; ++i) {
            if (i == d.point) {
                *out++ = '.';
            }
            *out++ = d.digits[i];
        }
    }
    return std::string(text, out);
}

std::size_t fixedLength(const Decimal& d) {
    if (d.point >= d.count) {
        return static_cast<std::size_t>(d.point);
    }
    return static_cast<std::size_t>(d.point <= 0 ? 2 - d.point + d.count : d.count + 1);
}

std::size_t scientificLength(const Decimal& d) {
    const auto count = static_cast<std::size_t>(d.count);
    return count + (count > 1 ? 1 : 0) + (std::abs(d.point - 1) < 100 ? 4 : 5);
}

bool hasNonZeroDigit(const char* first, const char* last) {
    // Only the significand counts: the exponent ends at the first 'e'.
    for (const char* c = first; c != last && *c != 'e' && *c != 'E'; ++c) {
        if (*c >= '1' && *c <= '9') {
            return true;
        }
    }
    return false;
}

template <typename T>
std::from_chars_result readNumber(const char* first, const char* last, T& value) {
    // Neither "inf" nor "nan": the digits, or a point, come right after any minus sign.
    const char* start = first != last && *first == '-' ? first + 1 : first;
    if (start == last || !((*start >= '0' && *start <= '9') || *start == '.')) {
        return {first, std::errc::invalid_argument};
    }
    T read = 0;
    const auto result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc()) {
        return {result.ptr, result.ec};
    }
    if (std::isinf(read) || (read == 0 && hasNonZeroDigit(first, result.ptr))) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {result.ptr, std::errc()};
}

}  // namespace

std::string shortestText(float value, FloatNotation notation) {
    const float magnitude = std::fabs(value);
    const Decimal d = shortestDigits(magnitude);
    const bool useFixed = notation == FloatNotation::Fixed || fixedLength(d) <= scientificLength(d);
    std::string text = useFixed ? fixed(magnitude, d) : scientific(d);
    if (std::signbit(value)) {
        text.insert(text.begin(), '-');
    }
    return text;
}

std::string fixedText(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
    return readNumber(first, last, value);
}

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    return readNumber(first, last, value);
}

}  // namespace kt
