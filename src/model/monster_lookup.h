#pragma once

#include <optional>
#include <string_view>

#include "model/roster.h"

namespace kt {

// The roster index of a monster name: an exact match first, then one that ignores the case of
// ASCII letters. None when no name matches.
std::optional<RosterIndex> findMonsterByName(std::string_view name);

}  // namespace kt
