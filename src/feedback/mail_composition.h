#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kt {

// One feedback mail, before it is put into its transfer form.
struct OutgoingMail {
    std::string fromAddress;      // the sending account's own address
    std::string fromDisplayName;  // shown with that address; may be empty
    std::string replyTo;          // may be empty
    std::string to;
    std::string subject;
    std::string body;  // UTF-8, lines separated by '\n'
    std::chrono::system_clock::time_point date;
};

// The complete message for DATA: header block and body, CRLF line endings. The addresses must
// already be single plain addresses; every free text is encoded so that none of it can end a
// header line. The body travels as UTF-8 in base64, its line breaks made CRLF. Free texts are
// labelled UTF-8, so each is made well-formed first: an ill-formed byte becomes U+FFFD and NUL
// is dropped.
std::string composeMailContent(const OutgoingMail& mail);

// A header's free text: unchanged when it is printable ASCII that fits the line, otherwise
// RFC 2047 encoded words (UTF-8, base64) folded onto continuation lines.
std::string encodeHeaderText(std::string_view utf8);

// A display name: a quoted string when printable ASCII, otherwise encoded words.
std::string encodeDisplayName(std::string_view utf8);

// "Mon, 22 Dec 2025 21:58:00 +0000"
std::string formatMailDate(std::chrono::system_clock::time_point time);

}  // namespace kt
