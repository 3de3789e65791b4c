#pragma once

#include <charconv>
#include <string>

namespace kt {

// Float texts that come out the same on every build and ignore the machine's locale: the same
// characters std::to_chars and std::from_chars give in a complete standard library.

enum class FloatNotation {
    Shortest,  // fixed or scientific, whichever is shorter; fixed on a tie
    Fixed,     // never an exponent
};

// The shortest digits that read back to `value` (finite, not zero). A whole number in fixed
// notation shows all of its exact digits ("2147483648", not "2147483600").
std::string shortestText(float value, FloatNotation notation);

// `value` (finite) with `decimals` digits after the point, rounded from its exact value to the
// nearest, halves to even.
std::string fixedText(double value, int decimals);

// A decimal number (no "inf", "nan" or hexadecimal form) from the start of [first, last),
// rounded to the nearest. A value beyond the type's range, or one that is not zero but rounds
// to zero, gives std::errc::result_out_of_range and leaves `value` alone.
std::from_chars_result readDecimal(const char* first, const char* last, float& value);
std::from_chars_result readDecimal(const char* first, const char* last, double& value);

}  // namespace kt
