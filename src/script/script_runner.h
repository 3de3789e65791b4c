#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "screen/calculator_session.h"
#include "script/script_commands.h"

namespace kt {

// Exit statuses of a script run.
inline constexpr int kScriptOk = 0;
inline constexpr int kScriptOutputFailed = 1;
inline constexpr int kScriptMalformed = 2;
inline constexpr int kScriptRefused = 3;

// A longer line is malformed, and reading stops there.
inline constexpr std::size_t kMaxScriptLineLength = std::size_t{1} << 20;

struct ScriptOptions {
    bool strict = false;
};

// Plays a script of user actions against one calculator screen: each line is one command,
// each `dump` writes one JSON line to `out`, messages go to `err`.
class ScriptRunner {
  public:
    // `services` may carry a mailer, images and links; its browser is replaced by a recorder.
    // The screen starts from the start set-up; without a store, `save` and `load` are refused.
    ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err,
                 SessionServices services = {}, LineUpStore* lineUps = nullptr);
    ~ScriptRunner();

    int run(std::istream& script);
    CalculatorSession& session() { return host_->session(); }

  private:
    LineOutcome runLine(std::string_view line, std::size_t number);
    // Flushes the output: a failed write turns `status` into kScriptOutputFailed.
    int finish(int status);

    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    RecordingBrowser browser_;
    ScriptClipboard clipboard_;
    std::unique_ptr<SessionHost> host_;
};

}  // namespace kt
