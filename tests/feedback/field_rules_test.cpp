/*
 * Checks the rules that decide whether a form field's content is acceptable, along with the
 * warning texts and the digit helpers. A single parameterised test calls passesFieldRule for every
 * case, and three tables feed it: one across the kinds, one for phone numbers and one for e-mail
 * addresses that could break a mail header. The ASCII character rules keep the results independent
 * of a real Unicode library, so non-ASCII digits are not covered here.
 */
#include "feedback/field_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include "feedback_fakes.h"

namespace kt {
namespace {

using SV = SpecialValidation;

struct RuleCase {
    SV kind;
    // Held as a std::string so that a NUL can be part of the text. The address case with one
    // passes the length 17 explicitly: 15 characters of address, the NUL and an "x". Built from
    // the literal alone, the text would end before the NUL and pass.
    std::string text;
    // Counts only for BoxChecked, where the text is ignored in turn.
    bool ticked;
    bool passes;
};

// Readable test names: the kind's number and the text with unprintable bytes escaped.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << "kind " << static_cast<int>(c.kind) << " '";
    for (char ch : c.text) {
        // Without the cast, bytes from 0x80 up could be negative, and the shift below would then
        // give an index outside the table. As unsigned, 0xc3 splits into 12 and 3 and prints as
        // \xc3.
        const auto byte = static_cast<unsigned char>(ch);
        // The quote is escaped as well, because it marks where the text ends in the test name.
        if (byte >= 0x20 && byte < 0x7f && ch != '\'') {
            *os << ch;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    *os << "'" << (c.ticked ? " ticked" : "");
}

// One suite serves all tables, so a new case needs only a new row.
class FieldRule : public ::testing::TestWithParam<RuleCase> {};

// Two phone rows show that the conditions are separate: "+(12) 34" is eight characters long but
// has four digits, and "123.45" has five digits but contains a dot, which is not among the
// permitted characters.
TEST_P(FieldRule, DecidesAsTheKindSays) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(passesFieldRule(c.kind, c.text, c.ticked, test::AsciiText{}), c.passes)
        << "text \"" << c.text << "\"";
}

// Empty text fails for the kinds listed here except Website, which accepts it, and a ticked box,
// whose text does not matter. This is the rule by itself; whether an optional field is checked at
// all is decided by the form.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldRule,
    ::testing::Values(
        RuleCase{SV::NoSpecialValidation, "", false, false},
        RuleCase{SV::NoSpecialValidation, "x", false, true}, RuleCase{SV::Name, "", false, false},
        RuleCase{SV::Name, "Ann", false, true}, RuleCase{SV::Address, "Main Street", false, false},
        RuleCase{SV::Address, "Main Street 5", false, true},
        RuleCase{SV::Address, "", false, false}, RuleCase{SV::ZIP, "", false, false},
        RuleCase{SV::ZIP, "AB1", false, true}, RuleCase{SV::City, "Berlin", false, true},
        RuleCase{SV::City, "Berlin 5", false, false}, RuleCase{SV::City, "", false, false},
        RuleCase{SV::Message, "", false, false}, RuleCase{SV::Message, "Hello", false, true},
        RuleCase{SV::BoxChecked, "", true, true}, RuleCase{SV::BoxChecked, "ignored", false, false},
        RuleCase{SV::Website, "", false, true}, RuleCase{SV::eMail, "ann@example.org", false, true},
        RuleCase{SV::eMail, "", false, false}, RuleCase{SV::eMail, "ann@example", false, false},
        RuleCase{SV::eMail, "ann.example.org", false, false}));

// Phone: at least 5 units, only digits and " +-()", at least 5 digits.
INSTANTIATE_TEST_SUITE_P(Phone, FieldRule,
                         ::testing::Values(RuleCase{SV::Phone, "1234", false, false},
                                           RuleCase{SV::Phone, "12345", false, true},
                                           RuleCase{SV::Phone, "+49 (30) 123-45", false, true},
                                           RuleCase{SV::Phone, "+(12) 34", false, false},
                                           RuleCase{SV::Phone, "12345 ext", false, false},
                                           RuleCase{SV::Phone, "123.45", false, false},
                                           RuleCase{SV::Phone, "     ", false, false}));

// An address that passes could otherwise carry a second recipient or a header line of its own.
INSTANTIATE_TEST_SUITE_P(
    HeaderSafeAddress, FieldRule,
    ::testing::Values(RuleCase{SV::eMail, "ann@example.org\r\nBcc: eve@example.org", false, false},
                      RuleCase{SV::eMail, "ann@example.org\n", false, false},
                      RuleCase{SV::eMail, "ann@exa\tmple.org", false, false},
                      RuleCase{SV::eMail, std::string("ann@example.org\0x", 17), false, false},
                      RuleCase{SV::eMail, "ann@example.org, eve@example.org", false, false},
                      RuleCase{SV::eMail, "ann@example.org;eve@example.org", false, false},
                      RuleCase{SV::eMail, "ann@example.org eve@example.org", false, false},
                      RuleCase{SV::eMail, "Ann <ann@example.org>", false, false},
                      RuleCase{SV::eMail, "ann@eve@example.org", false, false},
                      RuleCase{SV::eMail, "\"ann\"@example.org", false, false},
                      RuleCase{SV::eMail, "@example.org", false, false},
                      RuleCase{SV::eMail, "ann.b@", false, false},
                      RuleCase{SV::eMail, "ann\x7f@example.org", false, false},
                      RuleCase{SV::eMail, "j\xc3\xb6rg@example.org", false, false},
                      RuleCase{SV::eMail, "ann+feedback@mail.example.org", false, true}));

TEST(FieldWarning, NamesTheProblemForKindsThatHaveOne) {
    EXPECT_EQ(fieldWarning(SV::Name), "Please enter a Name!");
    EXPECT_EQ(fieldWarning(SV::Address), "Please enter street and number!");
    EXPECT_EQ(fieldWarning(SV::ZIP), "Please enter a valid zip code!");
    EXPECT_EQ(fieldWarning(SV::City), "Please enter valid City!");
    EXPECT_EQ(fieldWarning(SV::eMail), "Email is wrong!");
    EXPECT_EQ(fieldWarning(SV::BoxChecked), "Required Checkbox is not ticked!");
    EXPECT_EQ(fieldWarning(SV::Message), "Please enter a Message!");
    // These three kinds return no text. A required phone number that fails is therefore shown by
    // its colour alone, without a line in the log.
    EXPECT_FALSE(fieldWarning(SV::NoSpecialValidation));
    EXPECT_FALSE(fieldWarning(SV::Phone));
    EXPECT_FALSE(fieldWarning(SV::Website));
}

TEST(DigitTests, EmptyTextIsANumberButContainsNone) {
    const test::AsciiText text;
    // Every character of an empty text is a digit because there are none, whereas containing a
    // digit needs at least one. A caller that wants a real number has to rule out empty text
    // itself.
    EXPECT_TRUE(IsStringANumber("", text));
    EXPECT_FALSE(ContainsStringANumber("", text));
    EXPECT_TRUE(IsStringANumber("0123", text));
    // A space is enough to fail, while the leading zero in the case above is accepted.
    EXPECT_FALSE(IsStringANumber("01 23", text));
    EXPECT_TRUE(ContainsStringANumber("a1", text));
}

}  // namespace
}  // namespace kt
