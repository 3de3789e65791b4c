#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/lineup.h"

namespace kt {

// A line-up as a JSON object of the line-ups file (docs/lineups.md). Members keep their order.
using LineUpJson = nlohmann::ordered_json;

struct LineUpFromJson {
    LineUp lineUp;
    // One line per member of the wrong type, naming it; such a member reads as its start value.
    std::vector<std::string> warnings;
};
// A missing member reads as its start value without a warning.
LineUpFromJson lineUpFromJson(const LineUpJson& object);

// Writes the line-up's members into `object`, leaving every other member as it is, so members
// that a later version adds survive a rewrite by this one.
void writeLineUpJson(const LineUp& lineUp, LineUpJson& object);

}  // namespace kt
