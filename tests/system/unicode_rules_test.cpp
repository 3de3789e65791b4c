#include <gtest/gtest.h>

#include <ostream>

#include "feedback/field_rules.h"
#include "system/qt_unicode_text.h"

namespace kt {
namespace {

using SV = SpecialValidation;

struct UnicodeCase {
    const char* what;
    SV kind;
    std::string text;
    bool passes;
};

void PrintTo(const UnicodeCase& c, std::ostream* os) {
    *os << c.what;
}

class UnicodeRule : public ::testing::TestWithParam<UnicodeCase> {};

TEST_P(UnicodeRule, CountsUtf16UnitsAndDecimalDigitsOfEveryScript) {
    const UnicodeCase& c = GetParam();
    EXPECT_EQ(passesFieldRule(c.kind, c.text, false, QtUnicodeText{}), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeRule,
    ::testing::Values(
        UnicodeCase{"ArabicIndicDigitIsADigitInAnAddress", SV::Address,
                    "Hauptstra\xc3\x9f"
                    "e \xd9\xa3",
                    true},
        UnicodeCase{"ArabicIndicDigitMakesACityInvalid", SV::City, "K\xc3\xb6ln \xd9\xa3", false},
        UnicodeCase{"CityWithAccentsPasses", SV::City, "K\xc3\xb6ln", true},
        UnicodeCase{"SuperscriptTwoIsNoDecimalDigit", SV::Address, "Main Street \xc2\xb2", false},
        UnicodeCase{"RomanNumeralIsNoDecimalDigit", SV::Address, "Street \xe2\x85\xa7", false},
        UnicodeCase{"FullwidthDigitsMakeAPhoneNumber", SV::Phone,
                    "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95", true},
        UnicodeCase{"MathematicalBoldDigitsAreDigits", SV::Phone,
                    "\xf0\x9d\x9f\x8f\xf0\x9d\x9f\x90\xf0\x9d\x9f\x91\xf0\x9d\x9f\x92"
                    "\xf0\x9d\x9f\x93",
                    true},
        UnicodeCase{"TwoEmojiAndADigitReachFiveUnitsButAreNoNumber", SV::Phone,
                    "\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
                    "1",
                    false},
        UnicodeCase{"FourAccentedLettersAreFourUnits", SV::Phone,
                    "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", false},
        UnicodeCase{"MalformedUtf8IsNoDigit", SV::Address, "Street \xff", false},
        UnicodeCase{"LineSeparatorInAnAddressFails", SV::eMail,
                    "ann@example.org\xe2\x80\xa8"
                    "Bcc: eve@example.org",
                    false}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(QtUnicodeText, MeasuresInUtf16Units) {
    const QtUnicodeText text;
    EXPECT_EQ(text.utf16Length(""), 0u);
    EXPECT_EQ(text.utf16Length("abc"), 3u);
    // Bytes, units and characters differ: this letter has 2 bytes but 1 unit, while the emoji has
    // 4 bytes and 2 units, a surrogate pair, and is still one element in characters().
    EXPECT_EQ(text.utf16Length("\xc3\xa4"), 1u);
    EXPECT_EQ(text.utf16Length("\xf0\x9f\x98\x80"), 2u);
    EXPECT_EQ(text.characters("a\xf0\x9f\x98\x80"), (std::u32string{U'a', U'\U0001F600'}));
}

}  // namespace
}  // namespace kt
