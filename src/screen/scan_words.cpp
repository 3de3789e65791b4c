#include "screen/scan_words.h"

#include <cctype>

namespace kt {

namespace {

std::string spanWords(const SpeedSpan& s) {
    if (!s.hi) {
        return std::to_string(s.lo) + " or more";
    }
    if (*s.hi == s.lo) {
        return std::to_string(s.lo);
    }
    return std::to_string(s.lo) + "\u2013" + std::to_string(*s.hi);
}

std::string spansWords(const std::vector<SpeedSpan>& spans) {
    std::string words;
    for (const SpeedSpan& s : spans) {
        words += (words.empty() ? "" : ", ") + spanWords(s);
    }
    return words;
}

}  // namespace

std::string scanWords(const EnemyScan& scan) {
    if (scan.combat.empty()) {
        return "No speed fits: " + scan.reason;
    }
    std::string words = "combat speed " + spansWords(scan.combat) + " \u00b7 rune ";
    words += scan.runePlain.empty() ? "none" : spansWords(scan.runePlain);
    words += scan.runeSwift.empty() ? " (none with Swift)"
                                    : " (or " + spansWords(scan.runeSwift) + " with Swift)";
    if (!scan.reason.empty()) {
        std::string reason = scan.reason;
        reason.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
        words += "\n" + reason;
    }
    return words;
}

std::optional<int> runeToUse(const EnemyScan& scan, bool swift) {
    const std::vector<SpeedSpan>& runes = swift ? scan.runeSwift : scan.runePlain;
    if (runes.empty()) {
        return std::nullopt;
    }
    const SpeedSpan& top = runes.back();
    return top.hi ? *top.hi : top.lo;
}

}  // namespace kt
