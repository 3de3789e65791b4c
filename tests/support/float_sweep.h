#pragma once

#include <cstdint>
#include <vector>

namespace kt {

// Float bit patterns over every exponent of both signs: the edges of each (smallest, next,
// halfway and largest mantissas) and random mantissas, with the zeros, infinities, not-a-number
// and the denormals among them. The same list on every build.
std::vector<std::uint32_t> floatSweep(int randomPerExponent);

}  // namespace kt
