#include "model/float_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "support/float_sweep.h"

namespace kt {
namespace {

// This build's standard library has the floating-point charconv: the texts must be its texts.

float floatOf(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <typename... Format>
std::string standardText(auto value, Format... format) {
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return std::string(buffer, result.ptr);
}

TEST(FloatChars, TextsAreTheStandardTextsOverEveryExponent) {
    for (std::uint32_t bits : floatSweep(64)) {
        const float value = floatOf(bits);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const double wide = static_cast<double>(value);
        ASSERT_EQ(shortestText(value, FloatNotation::Shortest), standardText(value)) << bits;
        ASSERT_EQ(shortestText(value, FloatNotation::Fixed),
                  standardText(value, std::chars_format::fixed))
            << bits;
        for (int decimals : {0, 2, 160}) {
            ASSERT_EQ(fixedText(wide, decimals),
                      standardText(wide, std::chars_format::fixed, decimals))
                << bits << " to " << decimals;
        }
    }
}

template <typename T>
void expectReadsAsTheStandard(const std::string& text) {
    T ours = 7;
    T standard = 7;
    const char* end = text.data() + text.size();
    const auto a = readDecimal(text.data(), end, ours);
    const auto b = std::from_chars(text.data(), end, standard);
    EXPECT_EQ(a.ec, b.ec) << text;
    if (b.ec != std::errc::invalid_argument) {
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    }
    EXPECT_EQ(std::memcmp(&ours, &standard, sizeof(T)), 0) << text;
}

TEST(FloatChars, ReadsLikeTheStandardOnEdgesAndRoundTrips) {
    // Ranges' ends, underflow to zero and to denormals, halfway cases, partial and foreign forms.
    for (const char* text : {"1e-50",
                             "1e50",
                             "1e-40",
                             "7e-46",
                             "7.00649232e-46",
                             "7.1e-46",
                             "1.4e-45",
                             "3.4028235e38",
                             "3.40282357e38",
                             "3.4028236e38",
                             "1e-400",
                             "1e400",
                             "0e999",
                             "2.4703282292062327e-324",
                             "2.4703282292062328e-324",
                             "1.7976931348623158e308",
                             "1.7976931348623159e308",
                             "16777217",
                             "16777219",
                             "0.1",
                             "-0",
                             "-0.0",
                             "-1.5",
                             ".5",
                             "5.",
                             "1e",
                             "1e+",
                             "1e+5x",
                             "00012.50",
                             "0.000000000000000000000000000001",
                             "123456789012345678901234567890",
                             "+1",
                             "0x1p3",
                             " 1",
                             "",
                             "-",
                             ".",
                             "e5",
                             "-.5e-3"}) {
        expectReadsAsTheStandard<float>(text);
        expectReadsAsTheStandard<double>(text);
    }
    // Unlike the standard, no infinity and no not-a-number.
    for (const std::string text : {"inf", "-inf", "nan", "-nan", "infinity"}) {
        float value = 7;
        EXPECT_EQ(readDecimal(text.data(), text.data() + text.size(), value).ec,
                  std::errc::invalid_argument)
            << text;
        EXPECT_EQ(value, 7) << text;
    }
    for (std::uint32_t bits : floatSweep(8)) {
        const float value = floatOf(bits);
        if (std::isfinite(value) && value != 0) {
            for (FloatNotation notation : {FloatNotation::Shortest, FloatNotation::Fixed}) {
                const std::string text = shortestText(value, notation);
                expectReadsAsTheStandard<float>(text);
                float back = 0;
                readDecimal(text.data(), text.data() + text.size(), back);
                ASSERT_EQ(back, value) << text;
            }
        }
    }
}

}  // namespace
}  // namespace kt
