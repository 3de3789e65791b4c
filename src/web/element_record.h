#pragma once

#include "platform/element.h"
#include "script/json_writer.h"

namespace kt {

// An element's state as the page shows it, as one JSON object: kind, name, markers, shown flag,
// place and size, caption and hint, and what its kind holds (text, colour, value, the options'
// identity, fill...). `id` and `parent` are the journal's numbers; `index` is its place among
// its siblings. `aspects`, when not 0, says which aspects changed.
void writeElementRecord(JsonWriter& out, const Element& element, int id, int parent, int index,
                        unsigned aspects = 0);
// What the page needs of an element it does not show yet (it or an ancestor is hidden): where
// it sits in the tree, its kind, name and tag, and its shown flag; marked "stub".
void writeElementStub(JsonWriter& out, const Element& element, int id, int parent, int index);

// Bit n stands for the n-th Aspect.
constexpr unsigned aspectBit(Aspect aspect) {
    return 1u << static_cast<unsigned>(aspect);
}

}  // namespace kt
