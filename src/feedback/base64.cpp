/*
 * Encodes bytes as base64 text, packing three at a time into 24 bits and writing those as four
 * 6-bit indexes into the alphabet.
 */
#include "feedback/base64.h"

#include <cstdint>

namespace kt {

std::string base64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Past the end it yields zero bits; unsigned char keeps bytes above 0x7f from sign-extending
    // over their neighbours.
    const auto byteAt = [&](std::size_t i) -> std::uint32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U;
    };
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t group = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
        const std::size_t present = bytes.size() - i;
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        // "M" alone becomes "TQ==".
        out += present > 1 ? kAlphabet[group >> 6 & 63] : '=';
        out += present > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

}  // namespace kt
