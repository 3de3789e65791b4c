#include "model/quoted_text.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(QuotedText, CutsAfterEightyCharactersNotBytes) {
    EXPECT_EQ(quotedText(""), "\"\"");
    EXPECT_EQ(quotedText(std::string(80, 'x')), "\"" + std::string(80, 'x') + "\"");
    EXPECT_EQ(quotedText(std::string(81, 'x')), "\"" + std::string(80, 'x') + "…\"");
    EXPECT_EQ(quotedText(std::string(1'000'000, 'x')).size(), 80 + 2 + std::string("…").size());
    std::string letters;
    for (int i = 0; i < 81; ++i) {
        letters += "é";
    }
    EXPECT_EQ(quotedText(letters), "\"" + letters.substr(0, 160) + "…\"");
}

}  // namespace
}  // namespace kt
