#include "model/quoted_text.h"

namespace kt {

std::string quotedText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte, 10xxxxxx.
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80 &&
            ++characters > kMaxQuotedCharacters) {
            return "\"" + std::string(text.substr(0, i)) + "…\"";
        }
    }
    return "\"" + std::string(text) + "\"";
}

}  // namespace kt
