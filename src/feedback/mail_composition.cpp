/*
 * Builds the complete text of one mail in memory, headers first and then the body. Free text for a
 * header is made well-formed UTF-8, then either stays plain or is cut into encoded words;
 * addresses only get angle brackets and are written as given. The body is made well-formed, gets
 * CRLF line breaks, is encoded as base64 and is cut into lines, in that order, because each step
 * works on the result of the one before. No state is kept between calls.
 */
#include "feedback/mail_composition.h"

#include <algorithm>
#include <array>

#include "feedback/base64.h"
#include "platform/utf8.h"

namespace kt {

namespace {

constexpr std::string_view kCrlf = "\r\n";
// Well below the 998 octets a header line may hold, leaving room for the field name.
constexpr std::size_t kMaxPlainHeaderText = 900;
// 45 bytes make 60 base64 characters: an encoded word of 72, within the 75 allowed.
constexpr std::size_t kEncodedWordBytes = 45;
// The longest base64 line MIME allows, not counting its CRLF. Being a multiple of 4, it never
// splits a base64 group.
constexpr std::size_t kBodyLineLength = 76;

bool isPrintableAscii(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed (negative, so below the blank) or unsigned
    // (above 0x7f). CR, LF and tab fail too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < '\x7f'; });
}

bool fitsPlain(std::string_view text) {
    // "=?" could be taken for the start of an encoded word.
    return isPrintableAscii(text) && text.size() <= kMaxPlainHeaderText &&
           text.find("=?") == std::string_view::npos;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string encodedWords(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        // If a two-byte character fills bytes 44 and 45, the first cut of 45 would split it; byte
        // 45 is a continuation byte, so the cut moves back to 44.
        std::size_t cut = std::min(utf8.size(), kEncodedWordBytes);
        // Keep each character's bytes in one word; malformed runs are cut anywhere.
        while (cut < utf8.size() && cut > 0 && isContinuationByte(utf8[cut])) {
            --cut;
        }
        // Reached when stepping back found no character start. Without a new cut nothing would be
        // removed and the outer loop would never end.
        if (cut == 0) {
            cut = std::min(utf8.size(), kEncodedWordBytes);
        }
        // CRLF and a blank continue the same header. Readers drop the white space between
        // neighbouring encoded words, so the text joins up again without a gap.
        if (!out.empty()) {
            out += kCrlf;
            out += ' ';
        }
        out += "=?UTF-8?B?";
        out += base64(utf8.substr(0, cut));
        out += "?=";
        utf8.remove_prefix(cut);
    }
    return out;
}

std::string withCrlfLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the LF of a CRLF pair so that the pair gives one break, not two: "a\r\nb\rc"
            // becomes "a\r\nb\r\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += kCrlf;
        } else if (text[i] == '\n') {
            out += kCrlf;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Writes the value unchecked, so the caller must have encoded it; a line break in it is allowed
// only as part of a fold.
void addHeader(std::string& out, std::string_view name, std::string_view value) {
    out += name;
    out += ": ";
    out += value;
    out += kCrlf;
}

// For values from 0 to 99: 7 gives "07". Higher digits are dropped.
std::string twoDigits(unsigned value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

std::string encodeHeaderText(std::string_view text) {
    const std::string utf8 = wellFormedUtf8(text);
    return fitsPlain(utf8) ? utf8 : encodedWords(utf8);
}

std::string encodeDisplayName(std::string_view text) {
    const std::string utf8 = wellFormedUtf8(text);
    // Encoded words may not stand inside a quoted string, so this branch returns them without
    // quotes.
    if (!fitsPlain(utf8)) {
        return encodedWords(utf8);
    }
    std::string quoted = "\"";
    for (char c : utf8) {
        // A bare quote would end the quoted string early, and a bare backslash would swallow the
        // character after it.
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::string formatMailDate(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounding down, not towards zero, keeps the time of day non-negative for dates before 1970 as
    // well. The clock counts in UTC, hence the fixed +0000 at the end.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    // Weekdays count from Sunday as 0, matching the table; months count from 1, hence the
    // subtraction below.
    return std::string(kDays[weekday{day}.c_encoding()]) + ", " +
           twoDigits(static_cast<unsigned>(date.day())) + ' ' +
           kMonths[static_cast<unsigned>(date.month()) - 1] + ' ' +
           std::to_string(static_cast<int>(date.year())) + ' ' +
           twoDigits(static_cast<unsigned>(clock.hours().count())) + ':' +
           twoDigits(static_cast<unsigned>(clock.minutes().count())) + ':' +
           twoDigits(static_cast<unsigned>(clock.seconds().count())) + " +0000";
}

std::string composeMailContent(const OutgoingMail& mail) {
    std::string out;
    addHeader(out, "Date", formatMailDate(mail.date));
    const std::string from = "<" + mail.fromAddress + ">";
    addHeader(
        out, "From",
        mail.fromDisplayName.empty() ? from : encodeDisplayName(mail.fromDisplayName) + " " + from);
    if (!mail.replyTo.empty()) {
        addHeader(out, "Reply-To", "<" + mail.replyTo + ">");
    }
    addHeader(out, "To", "<" + mail.to + ">");
    addHeader(out, "Subject", encodeHeaderText(mail.subject));
    addHeader(out, "MIME-Version", "1.0");
    addHeader(out, "Content-Type", "text/plain; charset=UTF-8");
    addHeader(out, "Content-Transfer-Encoding", "base64");
    // The empty line ends the header block, so every header must be added before it.
    out += kCrlf;
    const std::string encoded = base64(withCrlfLineBreaks(wellFormedUtf8(mail.body)));
    // 100 bytes of converted body give 136 base64 characters, sent as lines of 76 and 60. An empty
    // result adds no line.
    for (std::size_t i = 0; i < encoded.size(); i += kBodyLineLength) {
        out += std::string_view(encoded).substr(i, kBodyLineLength);
        out += kCrlf;
    }
    return out;
}

}  // namespace kt
