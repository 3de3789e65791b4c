/*
 * Checks copiedRuneSpeed, which reads a text as a whole number, lowers it by a given amount and
 * returns no value when the text or the result is unusable.
 */
#include "screen/auto_build.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

struct CopyCase {
    const char* text;
    std::int32_t slower;
    std::optional<std::int32_t> copy;
};

// GoogleTest finds this through the namespace of CopyCase, so it must stay beside the type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" less " << c.slower;
}

class CopiedRuneSpeedTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiedRuneSpeedTest, ReadsAWholeNumberAndLowersIt) {
    const CopyCase& c = GetParam();
    EXPECT_EQ(copiedRuneSpeed(c.text, c.slower), c.copy) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopiedRuneSpeedTest,
    ::testing::Values(CopyCase{"100", 1, 99}, CopyCase{"100", 0, 100}, CopyCase{"0", 1, -1},
                      CopyCase{" -5 ", 1, -6}, CopyCase{"2147483647", 0, 2147483647},
                      CopyCase{"-2147483648", 0, INT32_MIN},
                      // The copy itself would leave the 32-bit range.
                      CopyCase{"-2147483648", 1, std::nullopt},
                      CopyCase{"2147483648", 1, std::nullopt}, CopyCase{"12.5", 1, std::nullopt},
                      CopyCase{"abc", 1, std::nullopt}, CopyCase{"", 1, std::nullopt}));

}  // namespace
}  // namespace kt
