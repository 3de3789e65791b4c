#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "model/float_chars.h"

namespace kt {

namespace {

bool isBlank(char c) {
    // The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage
    // return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool allDigits(std::string_view s) {
    // Refusing the empty text makes a lone sign or a blank text no number in parseInt32.
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The texts of not-a-number, the infinities and zero (either sign), which need no digits.
std::optional<std::string> specialText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    return std::nullopt;
}

// Whether a decimal text with a point and an exponent, as from_chars took it, is below one in
// size: its leading significant digit stands after the point once the exponent is applied.
bool belowOne(std::string_view text) {
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, exponentAt);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true;
    }
    // The power of ten of the leading digit, without the exponent.
    long long power = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = text.substr(exponentAt + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
            exponent.remove_prefix(1);
        }
        long long e = 0;
        for (char c : exponent) {
            e = std::min(e * 10 + (c - '0'), 1'000'000'000LL);  // far past any float either way
        }
        power += negative ? -e : e;
    }
    return power < 0;
}

}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // Just one sign is removed: "+-5" leaves "-5", which allDigits refuses.
        text.remove_prefix(1);
    }
    if (!allDigits(text)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one above the maximum, so that "-2147483648" gets through to
        // the negation. Leaving the loop early also keeps a long run of digits from overflowing
        // the 64-bit value.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // Without a minus sign 2147483648 is still here and is refused now.
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool numberTextIsUsed(std::string_view text, NumberKind kind) {
    if (text.empty()) {
        return true;
    }
    return kind == NumberKind::Whole ? parseInt32(text).has_value()
                                     : parseDecimal(text).has_value();
}

std::optional<float> parseDecimal(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Only plain decimal notation.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            return std::nullopt;
        }
    }
    float value = 0;
    auto [end, ec] = readDecimal(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size() &&
        belowOne(text)) {
        // Too small for a float: the nearest one is zero.
        return text.front() == '-' ? -0.0f : 0.0f;
    }
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatWhole(float value) {
    if (auto special = specialText(value)) {
        return *special;
    }
    // Speeds are whole numbers: those print as integers, far cheaper and with the same digits.
    if (std::trunc(value) == value && std::fabs(value) < 2147483648.0f) {
        return std::to_string(static_cast<long>(value));
    }
    return fixedText(static_cast<double>(value), 0);
}

std::string formatF2(float value) {
    if (!std::isfinite(value)) {
        return *specialText(value);
    }
    // The float is mantissa * 2^power exactly; so is a hundred times it, which needs at most
    // 31 bits of mantissa: the hundredths come out exact in whole-number arithmetic, rounded
    // from the exact value, halves away from zero.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint32_t biased = (bits >> 23) & 0xffu;
    const std::uint64_t mantissa = (bits & 0x7fffffu) | (biased == 0 ? 0u : 0x800000u);
    const int power = biased == 0 ? -149 : static_cast<int>(biased) - 150;
    const std::uint64_t scaled = mantissa * 100;
    if (power > 33) {
        // Beyond 2^57 the float is a whole number too large for 64 bits: its exact digits.
        return (value < 0 ? "-" : "") + fixedText(std::fabs(static_cast<double>(value)), 0) + ".00";
    }
    std::uint64_t hundredths = 0;
    if (power >= 0) {
        hundredths = scaled << power;
    } else if (power > -64) {
        const int drop = -power;
        hundredths = scaled >> drop;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << drop) - 1);
        if (rest >= std::uint64_t{1} << (drop - 1)) {
            ++hundredths;
        }
    }
    char text[32];
    char* end = text;
    if (value < 0 && hundredths != 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, text + sizeof text, hundredths / 100).ptr;
    const auto cents = static_cast<char>(hundredths % 100);
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return std::string(text, end);
}

std::string formatShortest(float value) {
    if (auto special = specialText(value)) {
        return *special;
    }
    return shortestText(value, FloatNotation::Shortest);
}

std::string formatShortestPlain(float value) {
    if (auto special = specialText(value)) {
        return *special;
    }
    return shortestText(value, FloatNotation::Fixed);
}

}  // namespace kt
