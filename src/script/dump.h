#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kelto_ticks.h"
#include "platform/element_tree.h"

namespace kt {

// Writes the calculator's state as one JSON object: "model" (every member under its flat name),
// "controls" (every named control), "log", "logDropped" (the log's lines dropped since the last
// dump), "warnings" and "opened".
std::string dumpState(const KeltoTicks& calculator, const ElementTree& tree,
                      const std::vector<std::string>& log, std::size_t logDropped,
                      const std::vector<std::string>& warnings,
                      const std::vector<std::string>& opened);

}  // namespace kt
