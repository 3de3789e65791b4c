#pragma once

#include "feedback/unicode_text.h"

namespace kt {

// The feedback form's character rules from tables of our own (Unicode 15.0), for builds without
// a Unicode library. Ill-formed UTF-8 becomes one U+FFFD per byte, as in Qt.
class TableUnicodeText : public UnicodeText {
  public:
    std::u32string characters(std::string_view utf8) const override;
    std::size_t utf16Length(std::string_view utf8) const override;
    bool isDecimalDigit(char32_t c) const override;
};

}  // namespace kt
