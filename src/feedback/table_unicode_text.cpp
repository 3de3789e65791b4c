#include "feedback/table_unicode_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"

namespace kt {

namespace {

// The code points of category Nd (decimal digits) in Unicode 15.0, as first-last ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 62> kDecimalDigits{{
    {0x0030, 0x0039},   {0x0660, 0x0669},   {0x06F0, 0x06F9},   {0x07C0, 0x07C9},
    {0x0966, 0x096F},   {0x09E6, 0x09EF},   {0x0A66, 0x0A6F},   {0x0AE6, 0x0AEF},
    {0x0B66, 0x0B6F},   {0x0BE6, 0x0BEF},   {0x0C66, 0x0C6F},   {0x0CE6, 0x0CEF},
    {0x0D66, 0x0D6F},   {0x0DE6, 0x0DEF},   {0x0E50, 0x0E59},   {0x0ED0, 0x0ED9},
    {0x0F20, 0x0F29},   {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},
    {0x1A90, 0x1A99},   {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},
    {0x1C50, 0x1C59},   {0xA620, 0xA629},   {0xA8D0, 0xA8D9},   {0xA900, 0xA909},
    {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},   {0xABF0, 0xABF9},
    {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F},
    {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9},
    {0x11450, 0x11459}, {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9},
    {0x11730, 0x11739}, {0x118E0, 0x118E9}, {0x11950, 0x11959}, {0x11C50, 0x11C59},
    {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9},
    {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
}};

// The code point of the well-formed UTF-8 character `bytes`.
char32_t decode(std::string_view bytes) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
    };
    switch (bytes.size()) {
        case 1:
            return byte(0);
        case 2:
            return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        default:
            return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
                   (byte(3) & 0x3F);
    }
}

}  // namespace

std::u32string TableUnicodeText::characters(std::string_view utf8) const {
    std::u32string out;
    while (!utf8.empty()) {
        const std::size_t n = wellFormedUtf8Length(utf8);
        out += n == 0 ? U'\uFFFD' : decode(utf8.substr(0, n));
        utf8.remove_prefix(n == 0 ? 1 : n);
    }
    return out;
}

std::size_t TableUnicodeText::utf16Length(std::string_view utf8) const {
    const std::u32string chars = characters(utf8);
    return chars.size() + static_cast<std::size_t>(std::count_if(
                              chars.begin(), chars.end(), [](char32_t c) { return c > 0xFFFF; }));
}

bool TableUnicodeText::isDecimalDigit(char32_t c) const {
    const auto range =
        std::upper_bound(kDecimalDigits.begin(), kDecimalDigits.end(), c,
                         [](char32_t value, const auto& entry) { return value < entry.first; });
    return range != kDecimalDigits.begin() && c <= std::prev(range)->second;
}

}  // namespace kt
