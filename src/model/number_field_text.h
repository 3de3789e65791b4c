#pragma once

#include <cstddef>
#include <string>

namespace kt {

// The most characters a number field of the screen holds.
inline constexpr std::size_t kNumberFieldLength = 32;

// A value as a number field shows it, when a line-up puts it there and when a copied line
// writes it: the shortest plain text ("0.015", "-10") when it fits the field, else the
// shortest text with an exponent ("-3e+38", "1e-40"). Either reads back as the same float,
// negative zero ("-0") included.
std::string numberFieldText(float value);

}  // namespace kt
