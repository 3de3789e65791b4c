#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/float_chars.h"

namespace kt {

namespace {

bool isBlank(char c) {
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
        text.remove_prefix(1);
    }
    if (!allDigits(text)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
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
    // The float's exact decimal expansion, then rounded to two decimals, halves away from zero.
    const double exact = static_cast<double>(value);
    const double magnitude = std::fabs(exact);
    const std::string digits = fixedText(magnitude, 160);
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string frac = digits.substr(point + 1);
    bool roundUp = frac.size() > 2 && frac[2] >= '5';
    std::string kept = whole + frac.substr(0, 2);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        }
    }
    std::string out = kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !isZero) {
        out.insert(out.begin(), '-');
    }
    return out;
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
