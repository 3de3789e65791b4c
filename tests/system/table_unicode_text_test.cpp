#include "feedback/table_unicode_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "system/qt_unicode_text.h"

namespace kt {
namespace {

// The build without Qt must judge every text as the window does.

// Code points whose digit category differs between our table and this Qt's Unicode version.
// Both are Unicode 15.0 today; a newer Qt adds its new digits here.
const std::vector<char32_t> kVersionDifferences = {};

TEST(TableUnicodeText, DecimalDigitsAreQtsOnEveryCodePoint) {
    const TableUnicodeText table;
    const QtUnicodeText qt;
    std::vector<char32_t> differing;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (table.isDecimalDigit(c) != qt.isDecimalDigit(c)) {
            differing.push_back(c);
        }
    }
    EXPECT_EQ(differing, kVersionDifferences);
}

TEST(TableUnicodeText, DecodesAndCountsLikeQtOnEveryCodePointAndOnStrayBytes) {
    const TableUnicodeText table;
    const QtUnicodeText qt;
    std::string all;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const auto u = static_cast<std::uint32_t>(c);
        if (u < 0x80) {
            all += static_cast<char>(u);
        } else if (u < 0x800) {
            all += {static_cast<char>(0xC0 | u >> 6), static_cast<char>(0x80 | (u & 0x3F))};
        } else if (u < 0x10000) {
            all += {static_cast<char>(0xE0 | u >> 12), static_cast<char>(0x80 | (u >> 6 & 0x3F)),
                    static_cast<char>(0x80 | (u & 0x3F))};
        } else {
            all +=
                {static_cast<char>(0xF0 | u >> 18), static_cast<char>(0x80 | (u >> 12 & 0x3F)),
                 static_cast<char>(0x80 | (u >> 6 & 0x3F)), static_cast<char>(0x80 | (u & 0x3F))};
        }
    }
    ASSERT_EQ(table.characters(all), qt.characters(all));
    ASSERT_EQ(table.utf16Length(all), qt.utf16Length(all));
    // Cut, overlong, surrogate and out-of-range sequences among well-formed ones, and NUL.
    std::mt19937 random(3);
    const std::string pieces[] = {
        "\xe2\x82", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf0\x9f\x98",
        "\xff",     "\x80",     "\xe0\x80\xaf", "\xf8\x88",         std::string(1, '\0'),
        "a",        "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xd9\xa3"};
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 8); n > 0; --n) {
            text += pieces[random() % std::size(pieces)];
        }
        if (random() % 2 == 0) {
            text += static_cast<char>(random() & 0xFF);
        }
        ASSERT_EQ(table.characters(text), qt.characters(text)) << text;
        ASSERT_EQ(table.utf16Length(text), qt.utf16Length(text)) << text;
    }
}

}  // namespace
}  // namespace kt
