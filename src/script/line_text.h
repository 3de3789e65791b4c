#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

// The pieces of a script line.

std::string_view stripLeadingBlanks(std::string_view s);
std::string_view stripTrailingBlanks(std::string_view s);

// The first word of `s` and the rest after the single blank that follows it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view s);

// UTF-8 characters of a text, each as its own piece; a stray byte is a character of its own.
std::vector<std::string_view> characters(std::string_view text);

}  // namespace kt
