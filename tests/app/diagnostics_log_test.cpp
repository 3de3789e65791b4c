/*
 * Checks which diagnostic lines reach Qt's message handler before and after verbose output is
 * switched on. Each test runs between init, which routes messages into the shared captured vector,
 * and cleanup, which puts the earlier handler back and clears the filter rules, so verbosity from
 * one test does not leak into the next. Tests trigger lines directly or through a window, then
 * read the vector.
 */
#include <QTest>
#include <string>
#include <vector>

#include "app/diagnostics_log.h"
#include "window_fixture.h"

using kt::testing::WindowFixture;
using namespace kt;

namespace {

struct Captured {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<Captured> captured;

// Qt takes a plain function pointer here, so the handler cannot carry state and appends to the
// file-level vector instead.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    captured.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

// The window's console stays quiet: the calculator's diagnostic lines go to a logging category
// whose info lines are off until the user asks for them; warnings always show.
class DiagnosticsLogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        captured.clear();
        previous_ = qInstallMessageHandler(capture);
    }
    void cleanup() {
        qInstallMessageHandler(previous_);
        // Filter rules belong to the whole process and would outlast the test.
        QLoggingCategory::setFilterRules({});
    }

    void editsInTheWindowWriteNoLineByDefault() {
        WindowFixture f;
        // Lines written while the window was being built are dropped, so the loop judges those of
        // the edits and the two frames.
        captured.clear();
        f.fillTeams();
        f.frames(2);
        for (const Captured& c : captured) {
            QVERIFY2(c.type != QtInfoMsg && c.type != QtDebugMsg, qPrintable(c.text));
        }
    }

    void verboseShowsTheLinesAndWarningsAlwaysShow() {
        writeDiagnostic(false, "hidden line");
        writeDiagnostic(true, "Please enter a Name!");
        // A size of one shows that the info line was filtered out, which makes index 0 the
        // warning.
        QCOMPARE(captured.size(), std::size_t{1});
        QCOMPARE(captured[0].type, QtWarningMsg);
        QCOMPARE(captured[0].category, QStringLiteral("keltoticks.diagnostics"));
        QCOMPARE(captured[0].text, QStringLiteral("Please enter a Name!"));

        showAllDiagnostics();
        writeDiagnostic(false, "MinrequiredCombatSpeedP2 150");
        QCOMPARE(captured.size(), std::size_t{2});
        QCOMPARE(captured[1].type, QtInfoMsg);
        QCOMPARE(captured[1].text, QStringLiteral("MinrequiredCombatSpeedP2 150"));
    }

    void verboseShowsTheWindowsOwnLines() {
        showAllDiagnostics();
        WindowFixture f;
        captured.clear();
        f.fillTeams();
        bool info = false;
        for (const Captured& c : captured) {
            info = info || (c.type == QtInfoMsg && c.category == "keltoticks.diagnostics");
        }
        QVERIFY(info);
    }

  private:
    QtMessageHandler previous_ = nullptr;
};

QTEST_MAIN(DiagnosticsLogTest)
#include "diagnostics_log_test.moc"
