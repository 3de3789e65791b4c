#pragma once

#include <nlohmann/json.hpp>

#include "platform/element.h"

namespace kt {

// An element's state as the page shows it: kind, name, markers, shown flag, place and size,
// caption and hint, and what its kind holds (text, colour, value, options' identity, fill...).
// `id` and `parent` are the journal's numbers; `index` is its place among its siblings.
nlohmann::json elementRecord(const Element& element, int id, int parent, int index);

// Bit n stands for the n-th Aspect.
constexpr unsigned aspectBit(Aspect aspect) {
    return 1u << static_cast<unsigned>(aspect);
}

}  // namespace kt
