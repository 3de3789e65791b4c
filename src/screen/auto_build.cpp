/*
 * Parses a rune-speed text and lowers it, with no value on failure.
 */
#include "screen/auto_build.h"

#include <cstdint>
#include <limits>

#include "model/number_text.h"

namespace kt {

std::optional<std::int32_t> copiedRuneSpeed(std::string_view playerText, std::int32_t slower) {
    const auto value = parseInt32(playerText);
    if (!value) {
        return std::nullopt;
    }
    // In 64 bits, -2147483648 less 1 reaches the range test instead of overflowing.
    const std::int64_t copy = std::int64_t{*value} - slower;
    if (copy < std::numeric_limits<std::int32_t>::min() ||
        copy > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(copy);
}

}  // namespace kt
