#include <gtest/gtest.h>

#include <string>

#include "platform/controls.h"

namespace kt {
namespace {

struct CutCase {
    const char* text;
    std::size_t maxLength;
    const char* kept;
};

class TextInputCut : public ::testing::TestWithParam<CutCase> {};

// A text field counts UTF-16 units and never keeps part of a character.
TEST_P(TextInputCut, SetTextKeepsWhatFitsTheMaximum) {
    TextInput input("field");
    input.setMaxLength(GetParam().maxLength);
    input.setText(GetParam().text);
    EXPECT_EQ(input.text(), GetParam().kept);
}

// The emoji is four UTF-8 bytes but two UTF-16 units. With a limit of 2, "a" leaves room for one
// unit, so the whole emoji goes; a limit of 3 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextInputCut,
    ::testing::Values(CutCase{"12345", 3, "123"}, CutCase{"123", 3, "123"}, CutCase{"äöü", 2, "äö"},
                      CutCase{"a\xF0\x9F\x98\x80", 2, "a"},
                      CutCase{"a\xF0\x9F\x98\x80", 3, "a\xF0\x9F\x98\x80"}, CutCase{"abc", 0, ""},
                      CutCase{"long text", TextInput::kUnlimited, "long text"}));

TEST(TextInput, TypingIntoAFullFieldChangesNothingAndRaisesNoEvent) {
    TextInput input("field");
    input.setMaxLength(4);
    int changes = 0;
    input.onTextChanged = [&] { ++changes; };
    for (const char* key : {"1", "2", "ä", "3", "4", "5"}) {
        input.type(key);
    }
    EXPECT_EQ(input.text(), "12ä3");
    // Six keys arrive, but "4" and "5" meet a full field, which leaves four events.
    EXPECT_EQ(changes, 4);
    // A shorter text makes room again.
    input.setText("9");
    input.type("8");
    EXPECT_EQ(input.text(), "98");
}

TEST(TextInput, ATextShownWithoutNotifyIsCutAlikeAndRaisesNoEvent) {
    TextInput input("field");
    input.setMaxLength(3);
    int changes = 0;
    input.onTextChanged = [&] { ++changes; };
    input.setTextWithoutNotify("12345");
    EXPECT_EQ(input.text(), "123");
    EXPECT_EQ(changes, 0);
    // The length counts from the text shown.
    input.type("4");
    EXPECT_EQ(input.text(), "123");
    input.setText("1");
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kt
