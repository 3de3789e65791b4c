/*
 * Decides whether the content of a form field is acceptable for its kind. passesFieldRule picks
 * the rule and leans on the digit, phone and address checks, while fieldWarning supplies the
 * matching log text. Digit tests go through UnicodeText, so what counts as a digit is its
 * decision; the mail address check works on plain bytes. The functions keep no state and can be
 * called in any order.
 */
#include "feedback/field_rules.h"

#include <algorithm>
#include <string>

namespace kt {

namespace {

// Counted in UTF-16 units over the whole input, separators included, whereas kMinPhoneDigits
// counts what is left without them.
constexpr std::size_t kMinPhoneLength = 5;
constexpr std::size_t kMinPhoneDigits = 5;

bool isPhoneSeparator(char32_t c) {
    return c == U' ' || c == U'+' || c == U'-' || c == U'(' || c == U')';
}

bool separatesAddresses(char c) {
    return std::string_view(",;:<>()[]\\\"").find(c) != std::string_view::npos;
}

}  // namespace

bool IsStringANumber(std::string_view input, const UnicodeText& text) {
    const std::u32string chars = text.characters(input);
    return std::all_of(chars.begin(), chars.end(),
                       [&](char32_t c) { return text.isDecimalDigit(c); });
}

bool ContainsStringANumber(std::string_view input, const UnicodeText& text) {
    const std::u32string chars = text.characters(input);
    return std::any_of(chars.begin(), chars.end(),
                       [&](char32_t c) { return text.isDecimalDigit(c); });
}

// "+49 (0)30" passes: 9 units, and 49030 remains, five digits. "12-34" is long enough but leaves
// four digits and fails. A letter survives the erasing and fails the digit test.
bool isPhoneNumber(std::string_view input, const UnicodeText& text) {
    if (text.utf16Length(input) < kMinPhoneLength) {
        return false;
    }
    std::u32string digits = text.characters(input);
    std::erase_if(digits, isPhoneSeparator);
    return digits.size() >= kMinPhoneDigits &&
           std::all_of(digits.begin(), digits.end(),
                       [&](char32_t c) { return text.isDecimalDigit(c); });
}

bool isSingleMailAddress(std::string_view input) {
    if (input.empty() || input.find('.') == std::string_view::npos) {
        return false;
    }
    // Bytes of non-ASCII characters fail whether char is signed or not: they are negative in one
    // case and above 0x7f in the other. Line breaks fail as well, so the text cannot start a new
    // header line.
    const auto printable = [](char c) { return c > ' ' && c < '\x7f'; };
    if (!std::all_of(input.begin(), input.end(), printable) ||
        std::any_of(input.begin(), input.end(), separatesAddresses)) {
        return false;
    }
    const std::size_t at = input.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < input.size() &&
           input.find('@', at + 1) == std::string_view::npos;
}

// ticked matters for BoxChecked alone; the other kinds ignore it. Website passes even when empty.
bool passesFieldRule(SpecialValidation kind, std::string_view input, bool ticked,
                     const UnicodeText& text) {
    switch (kind) {
        case SpecialValidation::NoSpecialValidation:
        case SpecialValidation::Name:
        case SpecialValidation::ZIP:
        case SpecialValidation::Message:
            return !input.empty();
        case SpecialValidation::Address:
            return !input.empty() && ContainsStringANumber(input, text);
        case SpecialValidation::City:
            // The empty test is needed here: an empty text contains no digit and would otherwise
            // pass.
            return !input.empty() && !ContainsStringANumber(input, text);
        case SpecialValidation::Phone:
            return isPhoneNumber(input, text);
        case SpecialValidation::eMail:
            return isSingleMailAddress(input);
        case SpecialValidation::BoxChecked:
            return ticked;
        case SpecialValidation::Website:
            return true;
    }
    // Reached by a value that matches no case; such a field fails.
    return false;
}

// A kind without a text still fails and gets marked; the caller just logs nothing for it.
std::optional<std::string_view> fieldWarning(SpecialValidation kind) {
    switch (kind) {
        case SpecialValidation::Name:
            return "Please enter a Name!";
        case SpecialValidation::Address:
            return "Please enter street and number!";
        case SpecialValidation::ZIP:
            return "Please enter a valid zip code!";
        case SpecialValidation::City:
            return "Please enter valid City!";
        case SpecialValidation::eMail:
            return "Email is wrong!";
        case SpecialValidation::BoxChecked:
            return "Required Checkbox is not ticked!";
        case SpecialValidation::Message:
            return "Please enter a Message!";
        case SpecialValidation::NoSpecialValidation:
        case SpecialValidation::Phone:
        case SpecialValidation::Website:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kt
