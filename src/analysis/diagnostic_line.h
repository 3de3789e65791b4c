#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kt {

// Diagnostic lines collected by the analysis; the caller decides where they go.
using DiagnosticLines = std::vector<std::string>;

// A label directly followed by the value in its shortest round-trip form ("VariableB   1").
std::string diagnosticLine(std::string_view label, float value);

}  // namespace kt
