#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kt {

// The rune speed an enemy copy gets from a player's rune-speed text: the text as a signed 32-bit
// whole number, `slower` points lower. Nothing when the text is not such a number or the copy
// would fall below the 32-bit range.
std::optional<std::int32_t> copiedRuneSpeed(std::string_view playerText, std::int32_t slower);

}  // namespace kt
