#include "model/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "support/float_sweep.h"

namespace kt {
namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class ParseInt32Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInt32Test, AcceptsOnlySignedWholeNumbersInRange) {
    EXPECT_EQ(parseInt32(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Surrounding blanks, one sign and leading zeros are accepted; anything between or after the
// digits is not. The pairs around 2147483647 and -2147483648 mark the 32-bit limits. Digits from
// another script are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32Test,
    ::testing::Values(IntCase{"120", 120}, IntCase{" 42 ", 42}, IntCase{"\t-5\n", -5},
                      IntCase{"+7", 7}, IntCase{"007", 7}, IntCase{"2147483647", 2147483647},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"2147483648", std::nullopt},
                      IntCase{"123456789012", std::nullopt}, IntCase{"-", std::nullopt},
                      IntCase{"12.5", std::nullopt}, IntCase{"1 2", std::nullopt},
                      IntCase{"--1", std::nullopt}, IntCase{"", std::nullopt},
                      IntCase{"0x10", std::nullopt}, IntCase{"1e3", std::nullopt},
                      IntCase{"١٢", std::nullopt}));

TEST(ParseDecimal, PointOnlyAndFiniteOnly) {
    EXPECT_EQ(parseDecimal("12.5"), 12.5f);
    EXPECT_EQ(parseDecimal(" -3 "), -3.0f);
    EXPECT_EQ(parseDecimal("+0.25"), 0.25f);
    EXPECT_EQ(parseDecimal("1e2"), 100.0f);
    // A comma is no decimal point, and 1e99 is refused because it overflows a float.
    for (const char* bad : {"12,5", "", "-", "abc", "inf", "nan", "1e99", "1.2.3", "+-1"}) {
        EXPECT_FALSE(parseDecimal(bad).has_value()) << bad;
    }
}

// Too large is refused; too small is the nearest float, a zero of the same sign.
TEST(ParseDecimal, ANumberTooSmallForAFloatReadsAsZero) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    for (const Case& c : {Case{"1e-50", 0.0f}, Case{"-1e-50", -0.0f}, Case{"0.7e-45", 0.0f},
                          Case{"1e-45", std::numeric_limits<float>::denorm_min()},
                          Case{"0.000000000000000000000000000000000000000000000000001", 0.0f},
                          Case{"123e-99999999999999", 0.0f}, Case{"0.001e400", std::nullopt},
                          Case{"1e39", std::nullopt}, Case{"-4e38", std::nullopt}}) {
        const std::optional<float> read = parseDecimal(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(*read, *c.value) << c.text;
            EXPECT_EQ(std::signbit(*read), std::signbit(*c.value)) << c.text;
        }
    }
}

TEST(NumberTextIsUsed, EmptyOrANumberOfTheFieldsKind) {
    struct Case {
        const char* text;
        bool whole;
        bool decimal;
    };
    // 99999999999 is too large for a 32-bit integer but fits a float, so it counts for decimal
    // fields alone. 1e39 exceeds the float maximum of about 3.4e38. A lone blank is not treated as
    // empty.
    for (const Case& c :
         {Case{"", true, true}, Case{"120", true, true}, Case{" -5 ", true, true},
          Case{"12.5", false, true}, Case{"1e3", false, true}, Case{"abc", false, false},
          Case{"-", false, false}, Case{"99999999999", false, true}, Case{"1e39", false, false},
          Case{" ", false, false}}) {
        EXPECT_EQ(numberTextIsUsed(c.text, NumberKind::Whole), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(numberTextIsUsed(c.text, NumberKind::Decimal), c.decimal) << '"' << c.text << '"';
    }
}

TEST(FormatWhole, PlainIntegersAndNoNegativeZero) {
    EXPECT_EQ(formatWhole(101), "101");
    EXPECT_EQ(formatWhole(-5), "-5");
    EXPECT_EQ(formatWhole(-0.0f), "0");
    // This float is exactly one above the largest 32-bit integer, so formatting by way of that
    // type would fail.
    EXPECT_EQ(formatWhole(2147483648.0f), "2147483648");
}

TEST(FormatF2, TwoDecimalsHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 is exact in binary and therefore a true tie; rounding halves to even would give 0.12.
    // The float nearest to 99.995 lies slightly above it and carries into 100.00. -0.001 rounds to
    // zero and must lose its sign.
    for (Case c : {Case{45, "45.00"}, Case{100.48496f, "100.48"}, Case{0.125f, "0.13"},
                   Case{-0.125f, "-0.13"}, Case{-0.001f, "0.00"}, Case{-0.0f, "0.00"},
                   Case{99.995f, "100.00"}, Case{99.994f, "99.99"}, Case{999.999f, "1000.00"}}) {
        EXPECT_EQ(formatF2(c.value), c.text) << c.value;
    }
}

// Two decimals by the definition: the float's whole decimal expansion from the standard
// library, cut after two decimals and rounded up in size when the rest starts with 5 or more.
std::string twoDecimalsOfTheExpansion(float value) {
    char buffer[512];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                      std::chars_format::fixed, 160);
    std::string digits(buffer, written.ptr);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + 3] >= '5';
    digits = digits.substr(0, point) + digits.substr(point + 1, 2);
    for (std::size_t i = digits.size(); up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        }
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + digits.substr(0, digits.size() - 2) + "." +
           digits.substr(digits.size() - 2);
}

TEST(FormatF2, IsTheRoundedExpansionOnEveryKindOfBitPattern) {
    std::vector<std::uint32_t> patterns = floatSweep(64);
    // A spread over all patterns, and the neighbours of every exact half of a hundredth up to
    // 1000, where rounding from a nearby decimal instead of the exact value would differ.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) {
        patterns.push_back(static_cast<std::uint32_t>(bits));
    }
    for (int halves = 1; halves < 200000; halves += 2) {
        const float near = static_cast<float>(halves) / 200.0f;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &near, sizeof bits);
        for (std::uint32_t b : {bits - 1, bits, bits + 1, bits | 0x80000000u}) {
            patterns.push_back(b);
        }
    }
    for (std::uint32_t bits : patterns) {
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            ASSERT_EQ(formatF2(value), twoDecimalsOfTheExpansion(value)) << bits;
        }
    }
}

TEST(FormatShortest, ReadsBackToTheSameFloat) {
    EXPECT_EQ(formatShortest(0.015f), "0.015");
    EXPECT_EQ(formatShortest(241), "241");
    EXPECT_EQ(formatShortest(240.39f), "240.39");
    EXPECT_EQ(formatShortest(-0.0f), "0");
    EXPECT_EQ(formatShortest(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatShortest(-std::numeric_limits<float>::infinity()), "-Infinity");
    // The plain form writes very large and very small values without an exponent.
    EXPECT_EQ(formatShortestPlain(2147483648.0f), "2147483648");
    EXPECT_EQ(formatShortestPlain(1e-7f), "0.0000001");
    EXPECT_EQ(formatShortestPlain(40), "40");
}

}  // namespace
}  // namespace kt
