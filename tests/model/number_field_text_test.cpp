#include "model/number_field_text.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(NumberFieldText, PlainWhileItFitsTheFieldThenWithAnExponent) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {
             Case{0.015f, "0.015"},
             Case{-10, "-10"},
             Case{-0.0f, "-0"},
             Case{-1e30f, "-1000000015047466219876688855040"},  // 32 characters
             Case{1e-30f, "0.000000000000000000000000000001"},  // 32 characters
             Case{-1e-30f, "-1e-30"},
             Case{-3e38f, "-3e+38"},
             Case{1e-40f, "1e-40"},
         }) {
        EXPECT_EQ(numberFieldText(c.value), c.text);
    }
}

}  // namespace
}  // namespace kt
