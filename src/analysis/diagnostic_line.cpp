/*
 * Joins label and number with no separator, so labels bring their own spacing.
 */
#include "analysis/diagnostic_line.h"

#include "model/number_text.h"

namespace kt {

std::string diagnosticLine(std::string_view label, float value) {
    std::string line(label);
    line += formatShortestPlain(value);
    return line;
}

}  // namespace kt
