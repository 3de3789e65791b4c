#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// The Unicode knowledge the form's rules need, supplied by a Unicode library.
class UnicodeText {
  public:
    virtual ~UnicodeText() = default;
    // The characters of a UTF-8 text; each malformed sequence becomes U+FFFD.
    virtual std::u32string characters(std::string_view utf8) const = 0;
    // The length of the text in UTF-16 code units.
    virtual std::size_t utf16Length(std::string_view utf8) const = 0;
    // Unicode category Nd.
    virtual bool isDecimalDigit(char32_t c) const = 0;
};

}  // namespace kt
