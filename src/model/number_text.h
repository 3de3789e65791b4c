#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

// Number texts of the screen. All of them use a point and ignore the machine's locale.

// A signed 32-bit whole number in decimal: blanks before and after and one leading sign allowed.
std::optional<std::int32_t> parseInt32(std::string_view text);
// A decimal number with a point (blanks around, a sign and an exponent allowed); finite only.
// A number too small for a float reads as zero, its nearest.
std::optional<float> parseDecimal(std::string_view text);

enum class NumberKind { Whole, Decimal };
// Whether a field's text is used: an empty text (it counts as 0 or keeps the value, as the field
// says) or a number of the field's kind. Any other text leaves the last valid value in force.
bool numberTextIsUsed(std::string_view text, NumberKind kind);

// A whole-number speed or count as a plain integer ("101"); negative zero shows as "0".
std::string formatWhole(float value);
// An attack bar with two decimals ("45.00"), halves rounded away from zero.
std::string formatF2(float value);
// The shortest decimal text that reads back to the same float ("0.015", "241", "112.501").
std::string formatShortest(float value);
// The same without an exponent ("2147483600" rather than "2.1474836e+09").
std::string formatShortestPlain(float value);

}  // namespace kt
