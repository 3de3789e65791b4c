#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// The length of the well-formed UTF-8 character at the start of `s`, or 0 when its first byte
// does not start one (a stray byte, a cut, overlong or surrogate sequence).
std::size_t wellFormedUtf8Length(std::string_view s);

// `s` as well-formed UTF-8: each ill-formed byte becomes U+FFFD, and NUL is dropped.
std::string wellFormedUtf8(std::string_view s);

// `text` safe to show on a terminal: control characters (C0 but the tab, DEL, C1) and bytes that
// are not UTF-8 become \xNN, so that no escape sequence in a text reaches the terminal.
std::string escapeControls(std::string_view text);

}  // namespace kt
