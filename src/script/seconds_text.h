#pragma once

#include <optional>
#include <string_view>

namespace kt {

// The seconds of a `wait`: a non-negative decimal with a point and an optional exponent, blanks
// around allowed, whatever the machine's locale. Read in double precision; a value below the
// smallest double is 0 and one above the largest is the largest, so every such decimal is valid.
std::optional<double> parseSeconds(std::string_view text);

}  // namespace kt
