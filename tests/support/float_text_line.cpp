#include "support/float_text_line.h"

#include <cstring>
#include <optional>

#include "model/number_text.h"
#include "script/seconds_text.h"

namespace kt {

namespace {

std::string bitsOf(std::optional<float> value) {
    if (!value) {
        return "none";
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, &*value, sizeof bits);
    return std::to_string(bits);
}

std::uint64_t doubleBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

std::string floatTextLine(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    const std::string shortest = formatShortest(value);
    const std::string plain = formatShortestPlain(value);
    const std::optional<double> seconds = parseSeconds(plain);
    return std::to_string(bits) + ' ' + shortest + ' ' + plain + ' ' + formatF2(value) + ' ' +
           formatWhole(value) + ' ' + bitsOf(parseDecimal(shortest)) + ' ' +
           bitsOf(parseDecimal(plain)) + ' ' +
           (seconds ? std::to_string(doubleBits(*seconds)) : "none");
}

}  // namespace kt
