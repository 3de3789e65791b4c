/*
 * Pins the exact bytes of an outgoing mail: the headers in fixed order, a blank line, then the
 * body as base64 with CRLF line ends. Most cases start from one example mail, change a few fields
 * and compare whole header lines or the encoded body. The helpers for header text, display names,
 * the date and base64 are also tested directly, since the mail tests use some of them to build
 * their expected values.
 */
#include "feedback/mail_composition.h"

#include <gtest/gtest.h>

#include <sstream>

#include "feedback/base64.h"

namespace kt {
namespace {

using namespace std::chrono;

OutgoingMail exampleMail() {
    OutgoingMail mail;
    mail.fromAddress = "feedback@maker.example";
    mail.fromDisplayName = "ann@example.org";
    mail.replyTo = "ann@example.org";
    mail.to = "maker@maker.example";
    // The trailing space belongs to the subject and must come through to the header.
    mail.subject = "Message from the Kelto Ticks contact form ";
    mail.body = "Contact Form: \nName: Ann\nE-Mail: ann@example.org\nMessage: Hello\n\n";
    // sys_days counts in UTC, so the time appears unshifted with the offset +0000.
    mail.date = sys_days{2025y / 12 / 22} + 21h + 58min + 7s;
    return mail;
}

std::vector<std::string> headerLines(const std::string& content) {
    std::vector<std::string> lines;
    // Adding 2 keeps the CRLF of the last header, so every line in head ends the same way and the
    // loop stops exactly at its end. The content must contain the blank line.
    const std::string head = content.substr(0, content.find("\r\n\r\n") + 2);
    for (std::size_t at = 0; at < head.size();) {
        const std::size_t end = head.find("\r\n", at);
        lines.push_back(head.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(MailContent, IsHeadersThenBase64BodyWithCrlf) {
    // The body is wrapped at 76 characters, which hold 57 bytes. With its line breaks made CRLF
    // the example is 70 bytes long, so 13 remain for the second line.
    EXPECT_EQ(composeMailContent(exampleMail()),
              "Date: Mon, 22 Dec 2025 21:58:07 +0000\r\n"
              "From: \"ann@example.org\" <feedback@maker.example>\r\n"
              "Reply-To: <ann@example.org>\r\n"
              "To: <maker@maker.example>\r\n"
              "Subject: Message from the Kelto Ticks contact form \r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: base64\r\n"
              "\r\n"
              "Q29udGFjdCBGb3JtOiANCk5hbWU6IEFubg0KRS1NYWlsOiBhbm5AZXhhbXBsZS5vcmcNCk1lc3Nh\r\n"
              "Z2U6IEhlbGxvDQoNCg==\r\n");
}

TEST(MailContent, LeavesOutReplyToAndDisplayNameWithoutTheUsersAddress) {
    OutgoingMail mail = exampleMail();
    mail.fromDisplayName.clear();
    mail.replyTo.clear();
    const auto lines = headerLines(composeMailContent(mail));
    EXPECT_EQ(lines[1], "From: <feedback@maker.example>");
    // Without Reply-To the later headers move up by one: To is at index 2 here instead of 3.
    EXPECT_EQ(lines[2], "To: <maker@maker.example>");
}

TEST(MailContent, MakesEveryLineBreakOfTheBodyCrlf) {
    OutgoingMail mail = exampleMail();
    // Holds one LF, one CR and one CRLF. The pair has to count as a single break, otherwise an
    // empty line would appear before the "d".
    mail.body = "a\nb\rc\r\nd";
    const std::string content = composeMailContent(mail);
    EXPECT_EQ(content.substr(content.find("\r\n\r\n") + 4), base64("a\r\nb\r\nc\r\nd") + "\r\n");
    EXPECT_EQ(base64("a\r\nb\r\nc\r\nd"), "YQ0KYg0KYw0KZA==");
}

struct Utf8Case {
    std::string typed;
    std::string sent;
};

// What the form's fields hold may be anything typed; what is labelled UTF-8 must be UTF-8.
TEST(MailContent, SendsIllFormedUtf8AsReplacementCharactersAndDropsNul) {
    // U+FFFD, the replacement character, written as its three UTF-8 bytes.
    const std::string fffd = "\xEF\xBF\xBD";
    // In these rows each rejected byte gives its own replacement: the overlong form of two bytes
    // becomes two, the surrogate three, and the value beyond the range four.
    for (const Utf8Case& c : {
             // The length is needed because a plain literal would end at the NUL.
             Utf8Case{std::string("a\0b", 3), "ab"},
             Utf8Case{"\xFF", fffd},
             Utf8Case{"x\xC3", "x" + fffd},                            // cut at the end
             Utf8Case{"\xC0\xAF", fffd + fffd},                        // overlong
             Utf8Case{"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
             Utf8Case{"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
             Utf8Case{"K\xC3\xB6ln \xF0\x9F\x98\x80", "K\xC3\xB6ln \xF0\x9F\x98\x80"},
         }) {
        OutgoingMail mail = exampleMail();
        mail.body = c.typed;
        // The same text goes into body, subject and display name, so all three have to be cleaned
        // alike.
        mail.subject = c.typed;
        mail.fromDisplayName = c.typed;
        const std::string content = composeMailContent(mail);
        EXPECT_EQ(content.substr(content.find("\r\n\r\n") + 4), base64(c.sent) + "\r\n");
        const auto lines = headerLines(content);
        EXPECT_EQ(lines[4], "Subject: " + encodeHeaderText(c.sent));
        // Position 6 is directly after "From: ", so nothing may stand before the encoded name.
        EXPECT_EQ(lines[1].find(encodeDisplayName(c.sent)), 6u) << lines[1];
    }
}

TEST(HeaderText, EncodesNonAsciiAndControlCharactersAsUtf8Words) {
    // The literal is split because a \x escape takes in every hex digit that follows: "\x9fe"
    // would be read as one number.
    EXPECT_EQ(encodeHeaderText("Gr\xc3\xbc\xc3\x9f"
                               "e aus K\xc3\xb6ln"),
              "=?UTF-8?B?R3LDvMOfZSBhdXMgS8O2bG4=?=");
    // The line break ends up inside the encoded word, so the text after it cannot start a header.
    EXPECT_EQ(encodeHeaderText("two\r\nBcc: eve@example.org").find_first_of("\r\n"),
              std::string::npos);
    // Plain ASCII that looks like an encoded word is encoded once more; left alone, a mail reader
    // would decode it and show something else.
    EXPECT_EQ(encodeHeaderText("=?UTF-8?B?eA==?="), "=?UTF-8?B?PT9VVEYtOD9CP2VBPT0/PQ==?=");
    // ASCII names are quoted, with quotes and backslashes escaped, while other names become
    // encoded words.
    EXPECT_EQ(encodeDisplayName("say \"hi\" \\o/"), "\"say \\\"hi\\\" \\\\o/\"");
    EXPECT_EQ(encodeDisplayName("J\xc3\xb6rg"), "=?UTF-8?B?SsO2cmc=?=");
}

TEST(HeaderText, FoldsLongTextIntoWordsThatKeepCharactersWhole) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "\xc3\xa4";  // two bytes each: a 45-byte cut would split one
    }
    const std::string encoded = encodeHeaderText(text);
    std::istringstream words(encoded);
    std::string word;
    int count = 0;
    while (words >> word) {
        ++count;
        // An encoded word may be 75 characters long at most. The frame takes 12, and 44 bytes give
        // 60 characters of base64, so the first word has 72.
        EXPECT_LE(word.size(), 75u);
        EXPECT_EQ(word.substr(0, 10), "=?UTF-8?B?");
    }
    EXPECT_EQ(count, 2);
    // 22 characters (44 bytes) in the first word, 18 in the second.
    EXPECT_EQ(encoded, "=?UTF-8?B?" + base64(text.substr(0, 44)) + "?=\r\n =?UTF-8?B?" +
                           base64(text.substr(44)) + "?=");
}

TEST(MailDate, IsUtcInMailForm) {
    // Single digits are padded to two places, as in "03" and "04:05:06".
    EXPECT_EQ(formatMailDate(sys_days{2001y / 2 / 3} + 4h + 5min + 6s),
              "Sat, 03 Feb 2001 04:05:06 +0000");
}

struct Base64Case {
    std::string in;
    std::string out;
};

// The lengths cover all three remainders of a division by 3, with two, one and no padding signs.
// The last row has bytes above 0x7f, which would go wrong if they were treated as negative.
TEST(Base64, MatchesTheStandardVectors) {
    for (const auto& [in, out] : std::vector<Base64Case>{{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="}}) {
        EXPECT_EQ(base64(in), out) << in;
    }
}

}  // namespace
}  // namespace kt
