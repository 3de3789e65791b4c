#include "model/float_chars.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace kt {

namespace {

// A positive number as significant digits without leading or trailing zeros, and the place of
// the decimal point after the first `point` of them (negative: zeros come first).
struct Decimal {
    std::string digits;
    int point = 0;
};

// Reads the shortest text {fmt} writes ("0.015", "2147483600", "1e-05") back into digits.
Decimal shortestDigits(float magnitude) {
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), "{}", magnitude);
    const std::string_view text(buffer.data(), buffer.size());
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    }
    Decimal decimal;
    const std::size_t dot = mantissa.find('.');
    decimal.point = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot);
    for (char c : mantissa) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    const std::size_t first = decimal.digits.find_first_not_of('0');
    decimal.digits.erase(0, first);
    decimal.point -= static_cast<int>(first);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    decimal.point += exponent;
    return decimal;
}

std::string scientific(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    const int exponent = d.point - 1;
    text += exponent < 0 ? "e-" : "e+";
    const int size = std::abs(exponent);
    if (size < 10) {
        text += '0';
    }
    text += std::to_string(size);
    return text;
}

std::string fixed(float magnitude, const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.point >= count) {
        return fixedText(static_cast<double>(magnitude), 0);
    }
    if (d.point <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    }
    std::string text = d.digits;
    text.insert(static_cast<std::size_t>(d.point), 1, '.');
    return text;
}

std::size_t fixedLength(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.point >= count) {
        return static_cast<std::size_t>(d.point);
    }
    return static_cast<std::size_t>(d.point <= 0 ? 2 - d.point + count : count + 1);
}

std::size_t scientificLength(const Decimal& d) {
    return d.digits.size() + (d.digits.size() > 1 ? 1 : 0) + (std::abs(d.point - 1) < 100 ? 4 : 5);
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
    return std::signbit(value) ? "-" + text : text;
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
