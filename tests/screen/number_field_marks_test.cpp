/*
 * Types texts into number fields and checks two things: which texts leave a field marked as
 * invalid, and what the model holds afterwards. The marks are read from the inputs and the values
 * from the calculator, so a mark can appear while the stored speed stays as it was.
 */
#include "screen/number_field_marks.h"

#include <gtest/gtest.h>

#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

class NumberFieldMarksTest : public ScreenTest {};

// A text that the field's handler ignores is marked, and the mark goes once the text is valid;
// the value rules themselves are untouched.
TEST_F(NumberFieldMarksTest, UnusedTextsAreMarkedUntilTheTextIsValidAgain) {
    struct Case {
        const char* text;
        bool wholeMarked;
        bool decimalMarked;
    };
    TextInput& rune = *row(SlotId::EPC).runeSpeedInput;
    TextInput& duration = *controls().side(Side::Player).debuffDurationInput;
    TextInput& surge = *controls().side(Side::Enemy).surgeValueInput;
    // All cases share one screen and run in order, so a valid text after a marked one also shows
    // the mark going away. "99999999999" is too large for a 32-bit whole number but fits a decimal
    // field, while "1e39" exceeds the largest float and is marked in both kinds.
    for (const Case& c :
         {Case{"120", false, false}, Case{"abc", true, true}, Case{"12.5", true, false},
          Case{"99999999999", true, false}, Case{"1e39", true, true}, Case{"", false, false},
          Case{"-", true, true}, Case{"7", false, false}}) {
        rune.setText(c.text);
        duration.setText(c.text);
        surge.setText(c.text);
        EXPECT_EQ(rune.invalid(), c.wholeMarked) << c.text;
        EXPECT_EQ(duration.invalid(), c.wholeMarked) << c.text;
        EXPECT_EQ(surge.invalid(), c.decimalMarked) << c.text;
    }
    EXPECT_EQ(kt().slot(SlotId::EPC).runeSpeed, 7.0f);
}

TEST_F(NumberFieldMarksTest, AMarkedFieldKeepsTheLastValidValue) {
    TextInput& rune = *row(SlotId::PA).runeSpeedInput;
    rune.setText("40");
    rune.setText("40.5");
    EXPECT_TRUE(rune.invalid());
    EXPECT_EQ(kt().slot(SlotId::PA).runeSpeed, 40.0f);
    EXPECT_FALSE(row(SlotId::PB).runeSpeedInput->invalid()) << "other fields stay unmarked";
    EXPECT_FALSE(controls().slot(SlotId::PA).searchBox->invalid()) << "search boxes take names";
}

}  // namespace
}  // namespace kt::test
