#include "screen/name_search.h"

#include <algorithm>
#include <cctype>

namespace kt {

namespace {

char lowered(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool containsIgnoringCase(std::string_view name, std::string_view text) {
    const auto at = std::search(name.begin(), name.end(), text.begin(), text.end(),
                                [](char a, char b) { return lowered(a) == lowered(b); });
    return at != name.end() || text.empty();
}

}  // namespace

std::vector<std::string> namesContaining(std::string_view text,
                                         std::span<const std::string_view> names) {
    std::vector<std::string> found;
    for (std::string_view name : names) {
        if (name.find(text) != std::string_view::npos) {
            found.emplace_back(name);
        }
    }
    return found;
}

NameMatches findNames(std::string_view text, std::span<const std::string_view> names) {
    NameMatches matches{namesContaining(text, names), false};
    if (!matches.names.empty()) {
        return matches;
    }
    for (std::string_view name : names) {
        if (containsIgnoringCase(name, text)) {
            matches.names.emplace_back(name);
        }
    }
    matches.caseIgnored = !matches.names.empty();
    return matches;
}

std::string caseIgnoredHint(std::string_view text) {
    return "No name has \"" + std::string(text) + "\" as typed: these matches ignore case";
}

std::optional<RosterIndex> positionOfName(std::string_view name,
                                          std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            // Of two equal names the earlier position wins, so the later one cannot be reached by
            // name.
            return static_cast<RosterIndex>(i);
        }
    }
    return std::nullopt;
}

}  // namespace kt
