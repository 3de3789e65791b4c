#include "script/line_text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace kt {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view stripLeadingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    return s;
}

std::string_view stripTrailingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    const auto blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos) {
        return {s, {}};
    }
    // Further blanks stay in the rest: "name  x" with two blanks gives "name" and " x".
    return {s.substr(0, blank), s.substr(blank + 1)};
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80             ? 1
                        : (c & 0xE0) == 0xC0 ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 1;
        // A lead byte near the end can promise more than is left: 0xE2 with one byte after it
        // gives a piece of 2 bytes, not 3.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace kt
