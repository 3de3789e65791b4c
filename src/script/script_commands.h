#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/browser.h"
#include "screen/calculator_session.h"
#include "screen/session_host.h"
#include "script/script_clipboard.h"

namespace kt {

// Records the addresses the screen asks to open; the script driver opens no browser.
class RecordingBrowser : public BrowserOpener {
  public:
    void open(const std::string& address) override { opened_.push_back(address); }
    std::vector<std::string> take();

  private:
    std::vector<std::string> opened_;
};

// OutputFailed: a dump could not be written; the run stops.
enum class LineOutcome { Done, Malformed, Refused, OutputFailed };

// What one command line acts on and where its messages go.
struct LineContext {
    CalculatorSession& session;
    RecordingBrowser& browser;
    std::ostream& out;
    std::ostream& err;
    std::string_view line;  // the whole line, for messages
    std::size_t number;
    // The included file the line is in, as its include named it from the top script's folder;
    // empty for the top script, whose messages name only the line.
    std::string_view file;
    SessionHost& host;  // loads line-ups
    ScriptClipboard& clipboard;

    LineOutcome malformed(std::string_view why) const;
    LineOutcome refused(std::string_view name, std::string_view why) const;
    // A refusal that is not about one control ("refused: no line-up is named ...").
    LineOutcome refusedBecause(std::string_view why) const;
};

// Where a message's line is: "line N: ", or "FILE line N: " in an included file.
void writeLinePlace(std::ostream& err, std::string_view file, std::size_t number);

// One command of the script language.
struct ScriptCommand {
    std::string_view word;
    // `type` and `keys` keep trailing blanks: they belong to the text.
    bool keepsTrailingBlanks;
    LineOutcome (*play)(const LineContext& line, std::string_view args);
};

// The command named `word`, or nullptr.
const ScriptCommand* findCommand(std::string_view word);

}  // namespace kt
