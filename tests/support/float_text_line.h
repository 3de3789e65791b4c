#pragma once

#include <cstdint>
#include <string>

namespace kt {

// One line per float bit pattern with every number text of the screen and what the texts read
// back to.
std::string floatTextLine(std::uint32_t bits);

}  // namespace kt
