#pragma once

#include <string_view>

#include "platform/element.h"

namespace kt {

// What the value under a caption is, in a sentence; empty for a caption that names no value.
std::string_view captionHint(std::string_view caption);

// Gives every element under `root` whose caption (or, for a caption label, whose text) names a
// value the hint that says what the value is.
void giveCaptionsTheirHints(Element& root);

}  // namespace kt
