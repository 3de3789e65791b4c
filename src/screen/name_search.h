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

// The first position whose name equals `name`, if any.
std::optional<RosterIndex> positionOfName(std::string_view name,
                                          std::span<const std::string_view> names);

}  // namespace kt
