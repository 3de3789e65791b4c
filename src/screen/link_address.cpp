/*
 * Decides whether a link setting is a usable web address by checking characters first, then the
 * scheme, then that a host is present.
 */
#include "screen/link_address.h"

#include <algorithm>
#include <array>

namespace kt {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(a) == lower(b);
           });
}

bool isBlankOrControl(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), isBlankOrControl)) {
        return false;
    }
    for (std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (startsWithNoCase(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
            // With no '@', rfind gives npos and npos + 1 wraps to 0, keeping the whole authority;
            // "a@b:80" gives "b:80", and ":80" is refused below.
            const std::string_view host = authority.substr(authority.rfind('@') + 1);
            return !host.empty() && host.front() != ':';
        }
    }
    return false;
}

}  // namespace kt
