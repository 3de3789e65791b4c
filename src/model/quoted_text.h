#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// The most characters of a text that a message quotes.
inline constexpr std::size_t kMaxQuotedCharacters = 80;

// `text` in double quotes for a message; a longer text is cut after its first 80 characters
// (UTF-8 characters, not bytes), with "…" in their place.
std::string quotedText(std::string_view text);

}  // namespace kt
