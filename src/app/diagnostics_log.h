#pragma once

#include <QLoggingCategory>
#include <string>

namespace kt {

// The calculator's diagnostic lines in the window: the prediction traces, the search's lines and
// the rune requirements are info messages, off unless --verbose or QT_LOGGING_RULES
// ("keltoticks.diagnostics.info=true") turns them on; warnings always show.
Q_DECLARE_LOGGING_CATEGORY(diagnosticsCategory)

// Sends one line of the calculator's log to the category.
void writeDiagnostic(bool warning, const std::string& line);

// Turns the info lines on (--verbose). QT_LOGGING_RULES still has the last word.
void showAllDiagnostics();

}  // namespace kt
