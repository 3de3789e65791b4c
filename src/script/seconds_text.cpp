#include "script/seconds_text.h"

#include <limits>
#include <system_error>

#include "model/float_chars.h"

namespace kt {

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of `text` from `at`; moves `at` past them.
std::string_view digitsAt(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

// The power of ten of the leading significant digit, when the decimal exponent is `exponent`.
// Saturates far beyond any double's range.
long long magnitude(std::string_view whole, std::string_view fraction, std::string_view exponent,
                    bool negativeExponent) {
    // The cap keeps a very long exponent from overflowing: below kFar, one more digit gives less
    // than ten billion, which long long holds.
    constexpr long long kFar = 1'000'000'000;
    long long e = 0;
    for (char c : exponent) {
        e = e < kFar ? e * 10 + (c - '0') : kFar;
    }
    e = negativeExponent ? -e : e;
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        // 250e3 gives 3 + (3 - 0) - 1 = 5, since it equals 2.5e5.
        return e + static_cast<long long>(whole.size() - firstWhole) - 1;
    }
    // The caller has ruled out zero, so a nonzero digit exists here: 0.002e-400 gives -400 - 2 - 1
    // = -403.
    const auto firstFraction = fraction.find_first_not_of('0');
    return e - static_cast<long long>(firstFraction) - 1;
}

}  // namespace

std::optional<double> parseSeconds(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Check the form here, so that only a plain decimal reaches the reader.
    std::size_t at = 0;
    const std::string_view whole = digitsAt(text, at);
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digitsAt(text, at);
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::string_view exponent;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        exponent = digitsAt(text, at);
        if (exponent.empty()) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const bool zero = whole.find_first_not_of('0') == std::string_view::npos &&
                      fraction.find_first_not_of('0') == std::string_view::npos;
    if (zero) {
        return 0.0;
    }
    if (negative) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = readDecimal(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return magnitude(whole, fraction, exponent, negativeExponent) < 0
                   ? 0.0
                   : std::numeric_limits<double>::max();
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kt
