#include "platform/utf8.h"

namespace kt {

namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return (lead < 0x20 && lead != '\t') || lead == 0x7F;
    }
    // U+0080..U+009F, which some terminals take as the start of a sequence.
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::size_t wellFormedUtf8Length(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(0);
    std::size_t n = 0;
    // These bounds hold for the second byte alone; later bytes must lie in 80 to BF. E0 80 80
    // gives 0, because E0 needs A0 or more next.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first, so a cut sequence is not read past its end.
    if (s.size() < n || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) {
            return 0;
        }
    }
    return n;
}

std::string wellFormedUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
        const std::size_t n = wellFormedUtf8Length(s);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skipping one byte keeps what follows: E2 82 41 becomes two U+FFFD and then "A".
            s.remove_prefix(1);
            continue;
        }
        if (s.front() != '\0') {
            out += s.substr(0, n);
        }
        s.remove_prefix(n);
    }
    return out;
}

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = wellFormedUtf8Length(text);
        const std::string_view character = text.substr(0, n == 0 ? 1 : n);
        if (n == 0 || isControl(character)) {
            appendEscaped(out, character);
        } else {
            out += character;
        }
        text.remove_prefix(character.size());
    }
    return out;
}

}  // namespace kt
