#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/roster.h"

namespace kt {

// The names that contain `text`, in the order given. The comparison is ordinal and
// case-sensitive: "chi" finds "Orochi" but not "Chiwu". An empty text is contained in every name.
std::vector<std::string> namesContaining(std::string_view text,
                                         std::span<const std::string_view> names);

// What a search box lists: the names that contain the text with its case when any does, else
// those that contain it when case is ignored (so "tiana" still finds "Tiana").
struct NameMatches {
    std::vector<std::string> names;
    bool caseIgnored = false;
};
NameMatches findNames(std::string_view text, std::span<const std::string_view> names);

// The hint line while a search box is open (the band's words, and the shorter label's), and the
// line that takes their place when the matches shown ignore the case of `text`.
inline constexpr std::string_view kSearchHint = "Type part of a name";
inline constexpr std::string_view kSearchBandHint = "Type part of a name, then pick a match";
std::string caseIgnoredHint(std::string_view text);

// The first position whose name equals `name`, if any.
std::optional<RosterIndex> positionOfName(std::string_view name,
                                          std::span<const std::string_view> names);

}  // namespace kt
