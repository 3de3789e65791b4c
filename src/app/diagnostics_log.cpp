/*
 * Routes log lines into one Qt logging category whose threshold is warning, so info lines stay
 * silent until a filter rule enables them.
 */
#include "app/diagnostics_log.h"

namespace kt {

Q_LOGGING_CATEGORY(diagnosticsCategory, "keltoticks.diagnostics", QtWarningMsg)

void writeDiagnostic(bool warning, const std::string& line) {
    const QString text = QString::fromStdString(line);
    if (warning) {
        qCWarning(diagnosticsCategory).noquote() << text;
    } else {
        qCInfo(diagnosticsCategory).noquote() << text;
    }
}

void showAllDiagnostics() {
    QLoggingCategory::setFilterRules(QStringLiteral("keltoticks.diagnostics.info=true"));
}

}  // namespace kt
