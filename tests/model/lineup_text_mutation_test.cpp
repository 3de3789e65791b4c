#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "model/lineup_text.h"
#include "model/roster.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

// An independent reading of the line's grammar (docs/lineups.md), by regular expressions and
// the standard library: where the first fault of a line lies.
class GrammarOracle {
  public:
    // "ok", "empty", "tag", "field N" (1-based), "missing N", "extra", or "unsure" for a number
    // beyond even a long double, which the oracle leaves undecided.
    std::string verdict(std::string line) const {
        const auto first = line.find_first_not_of(" \t\r\n\v\f");
        if (first == std::string::npos) {
            return "empty";
        }
        line = line.substr(first, line.find_last_not_of(" \t\r\n\v\f") - first + 1);
        std::vector<std::string> fields;
        std::size_t begin = 0;
        for (std::size_t bar; (bar = line.find('|', begin)) != std::string::npos; begin = bar + 1) {
            fields.push_back(line.substr(begin, bar - begin));
        }
        fields.push_back(line.substr(begin));
        if (fields[0] != "KT1") {
            return "tag";
        }
        for (std::size_t n = 1; n < 22; ++n) {
            if (n >= fields.size()) {
                return "missing " + std::to_string(n + 1);
            }
            const std::string v = fieldVerdict(n, fields[n]);
            if (v != "ok") {
                return v == "unsure" ? v : "field " + std::to_string(n + 1);
            }
        }
        return fields.size() > 22 ? "extra" : "ok";
    }

  private:
    std::string fieldVerdict(std::size_t n, const std::string& field) const {
        std::smatch m;
        if (n <= 8) {
            static const std::regex slot(R"(([^/|]*)/([^/|]*)(/s)?)");
            if (!std::regex_match(field, m, slot)) {
                return "bad";
            }
            return (m[1].length() == 0 || isRosterName(m[1].str())) &&
                           (m[2].length() == 0 || whole(m[2].str()))
                       ? "ok"
                       : "bad";
        }
        if (n == 21) {
            return field == "RTA" || field == "Arena" ? "ok" : "bad";
        }
        static constexpr char kPrefixes[] = "LTBDSP";
        const char prefix = kPrefixes[(n - 9) % 6];
        if (field.empty() || field[0] != prefix) {
            return "bad";
        }
        const std::string value = field.substr(1);
        switch (prefix) {
            case 'L': {
                const auto w = whole(value);
                constexpr std::array offered = {0, 10, 13, 15, 19, 24, 28, 30, 33};
                return w && std::find(offered.begin(), offered.end(), *w) != offered.end() ? "ok"
                                                                                           : "bad";
            }
            case 'T': {
                const auto w = whole(value);
                return w && *w >= 0 && *w <= 15 ? "ok" : "bad";
            }
            case 'B':
            case 'D':
                return whole(value) ? "ok" : "bad";
            default:
                return number(value);
        }
    }

    static bool isRosterName(const std::string& name) {
        const auto lower = [](std::string_view s) {
            std::string out(s);
            for (char& c : out) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
            return out;
        };
        return std::any_of(kRosterEntries.begin(), kRosterEntries.end(),
                           [&](const RosterEntry& e) { return lower(e.name) == lower(name); });
    }

    static std::optional<long long> whole(const std::string& text) {
        static const std::regex form(R"([+-]?[0-9]+)");
        if (!std::regex_match(text, form)) {
            return std::nullopt;
        }
        const std::string digits = text[0] == '+' ? text.substr(1) : text;
        long long value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return value;
    }

    // A decimal number that a float holds: one too small for a float is zero, one too large
    // is refused.
    static std::string number(const std::string& text) {
        static const std::regex form(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
        if (!std::regex_match(text, form)) {
            return "bad";
        }
        const std::string digits = text[0] == '+' ? text.substr(1) : text;
        long double value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc::result_out_of_range) {
            return "unsure";
        }
        // Halfway between the largest float and the next power of two rounds up, to infinity.
        const long double overflow = std::ldexp(static_cast<long double>(1), 128) -
                                     std::ldexp(static_cast<long double>(1), 103);
        return std::fabs(value) < overflow ? "ok" : "bad";
    }
};

// What the reader's message says of where the line failed, in the oracle's words.
std::string readerVerdict(const LineUpTextResult& read) {
    if (read.lineUp) {
        return "ok";
    }
    const std::string& e = read.error;
    std::smatch m;
    // Quoted field texts may hold line ends: only the start of the message is matched.
    static const std::regex field(R"(field ([0-9]+) \()");
    static const std::regex missing(R"(the line ends after field ([0-9]+);)");
    constexpr auto atStart = std::regex_constants::match_continuous;
    if (std::regex_search(e, m, missing, atStart)) {
        return "missing " + std::to_string(std::stoi(m[1].str()) + 1);
    }
    if (std::regex_search(e, m, field, atStart)) {
        return "field " + m[1].str();
    }
    if (e.find("the line goes on after the mode") != std::string::npos) {
        return "extra";
    }
    if (e == "the line is empty") {
        return "empty";
    }
    if (e.rfind("the line does not start with", 0) == 0) {
        return "tag";
    }
    return "unknown message: " + e;
}

// Small edits of valid lines: characters of the grammar put in, taken out or changed, and
// whole fields dropped, repeated or swapped.
class LineMutator {
  public:
    explicit LineMutator(unsigned seed) : random_(seed) {}

    std::string mutate(std::string line) {
        const int edits = pick(1, 3);
        for (int i = 0; i < edits; ++i) {
            line = edit(std::move(line));
        }
        return line;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string edit(std::string line) {
        static constexpr std::string_view kAlphabet = "|/s0123456789+-.eE KTLBDSPRAx\t";
        const auto at = [&] { return static_cast<std::size_t>(pick(0, int(line.size()))); };
        switch (pick(0, 5)) {
            case 0:
                line.insert(
                    at(), 1,
                    kAlphabet[static_cast<std::size_t>(pick(0, int(kAlphabet.size()) - 1))]);
                break;
            case 1:
                if (!line.empty()) {
                    line.erase(std::min(at(), line.size() - 1), 1);
                }
                break;
            case 2:
                if (!line.empty()) {
                    line[std::min(at(), line.size() - 1)] =
                        kAlphabet[static_cast<std::size_t>(pick(0, int(kAlphabet.size()) - 1))];
                }
                break;
            default: {
                std::vector<std::string> fields;
                std::size_t begin = 0;
                for (std::size_t bar; (bar = line.find('|', begin)) != std::string::npos;
                     begin = bar + 1) {
                    fields.push_back(line.substr(begin, bar - begin));
                }
                fields.push_back(line.substr(begin));
                const auto a = static_cast<std::size_t>(pick(0, int(fields.size()) - 1));
                const auto b = static_cast<std::size_t>(pick(0, int(fields.size()) - 1));
                if (pick(0, 2) == 0) {
                    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(a));
                } else if (pick(0, 1) == 0) {
                    fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(a), fields[b]);
                } else {
                    std::swap(fields[a], fields[b]);
                }
                line.clear();
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    line += (i ? "|" : "") + fields[i];
                }
            }
        }
        return line;
    }

    std::mt19937 random_;
};

TEST(LineUpTextMutation, TheReaderFaultsTheFieldTheGrammarDoes) {
    const std::vector<std::string> valid = {
        lineUpToText(LineUp{}),
        lineUpToText(test::sampleLineUp()),
        "  KT1|tiana/+007/s|/|/-0|/|/|/|/|/|L010|T+15|B-2147483648|D0|S1e-50|P.5|L0|T0|B1|D1|"
        "S-3e+38|P+1.|RTA\n",
    };
    LineMutator mutator(7);
    int accepted = 0;
    int refused = 0;
    // A fixed budget, larger in CI's long run.
    const char* set = std::getenv("KT_GENERATED_LINES");
    const int lines = set != nullptr ? std::atoi(set) : 5000;
    for (int i = 0; i < lines; ++i) {
        const std::string line = mutator.mutate(valid[static_cast<std::size_t>(i) % valid.size()]);
        const std::string expected = GrammarOracle().verdict(line);
        if (expected == "unsure") {
            continue;
        }
        const LineUpTextResult read = lineUpFromText(line);
        ASSERT_EQ(readerVerdict(read), expected) << line;
        if (read.lineUp) {
            ++accepted;
            // What was read writes a line that reads back the same.
            EXPECT_EQ(lineUpFromText(lineUpToText(*read.lineUp)).lineUp, read.lineUp) << line;
        } else {
            ++refused;
        }
    }
    // The edits reach both outcomes, not only one.
    EXPECT_GT(accepted, lines / 50);
    EXPECT_GT(refused, lines / 50);
}

}  // namespace
}  // namespace kt
