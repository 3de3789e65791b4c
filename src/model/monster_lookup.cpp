/*
 * Turns a monster name into its roster index by scanning kRosterEntries from the start, at most
 * twice: for an exact match, then ignoring case.
 */
#include "model/monster_lookup.h"

#include <algorithm>

namespace kt {

namespace {

char lowerAscii(char c) {
    // Bytes outside A to Z, such as those of UTF-8 letters, pass unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal returns false for texts of different length.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

template <typename Match>
std::optional<RosterIndex> firstMatch(Match match) {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        // The lowest index wins when several entries match.
        if (match(kRosterEntries[i].name)) {
            return static_cast<RosterIndex>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RosterIndex> findMonsterByName(std::string_view name) {
    if (auto exact = firstMatch([&](std::string_view entry) { return entry == name; })) {
        return exact;
    }
    return firstMatch([&](std::string_view entry) { return equalIgnoringCase(entry, name); });
}

}  // namespace kt
