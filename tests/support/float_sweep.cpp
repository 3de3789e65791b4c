#include "support/float_sweep.h"

#include <random>

namespace kt {

std::vector<std::uint32_t> floatSweep(int randomPerExponent) {
    constexpr std::uint32_t kMantissa = 0x7fffffu;
    // The raw engine only: distributions differ between standard libraries.
    std::mt19937 random(20260);
    std::vector<std::uint32_t> patterns;
    for (std::uint32_t sign : {0u, 0x80000000u}) {
        for (std::uint32_t exponent = 0; exponent < 256; ++exponent) {
            const std::uint32_t base = sign | exponent << 23;
            for (std::uint32_t mantissa :
                 {0u, 1u, 2u, 3u, 0x400000u, 0x400001u, kMantissa - 1, kMantissa}) {
                patterns.push_back(base | mantissa);
            }
            for (int i = 0; i < randomPerExponent; ++i) {
                patterns.push_back(base | (random() & kMantissa));
            }
        }
    }
    return patterns;
}

}  // namespace kt
