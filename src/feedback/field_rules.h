#pragma once

#include <optional>
#include <string_view>

#include "feedback/special_validation.h"
#include "feedback/unicode_text.h"

namespace kt {

// True when every character is a decimal digit (also for the empty text).
bool IsStringANumber(std::string_view input, const UnicodeText& text);
// True when at least one character is a decimal digit.
bool ContainsStringANumber(std::string_view input, const UnicodeText& text);

// A phone number: at least 5 UTF-16 units, only digits, blanks, '+', '-', '(' and ')', and at
// least 5 digits.
bool isPhoneNumber(std::string_view input, const UnicodeText& text);

// One plain address that can go into a mail header and an SMTP command as it is: printable
// ASCII without blanks, exactly one '@' with text on both sides, a '.', and none of the
// characters that separate or quote addresses. Anything else could carry a second address or
// a header line of its own.
bool isSingleMailAddress(std::string_view input);

// What a required field must satisfy. `input` is the field's text; `ticked` its toggle's state.
bool passesFieldRule(SpecialValidation kind, std::string_view input, bool ticked,
                     const UnicodeText& text);

// The warning logged when a required field of that kind fails; none for some kinds.
std::optional<std::string_view> fieldWarning(SpecialValidation kind);

}  // namespace kt
