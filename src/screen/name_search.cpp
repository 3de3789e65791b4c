/*
 * Filters names by a piece of text and turns a picked name back into its roster position, both by
 * plain linear scans.
 */
#include "screen/name_search.h"

namespace kt {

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
