#pragma once

#include "feedback/unicode_text.h"

namespace kt {

// The feedback form's character rules on Qt's Unicode tables.
class QtUnicodeText : public UnicodeText {
  public:
    std::u32string characters(std::string_view utf8) const override;
    std::size_t utf16Length(std::string_view utf8) const override;
    bool isDecimalDigit(char32_t c) const override;
};

}  // namespace kt
