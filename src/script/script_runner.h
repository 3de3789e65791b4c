#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// each `dump` writes one JSON line to `out`, messages go to `err`. An `include FILE` line plays
// the lines of FILE, named from the including file's folder, in its place.
class ScriptRunner {
  public:
    // `services` may carry a mailer, images and links; its browser is replaced by a recorder.
    // The screen starts from the start set-up; without a store, `save` and `load` are refused.
    ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err,
                 SessionServices services = {}, LineUpStore* lineUps = nullptr);
    ~ScriptRunner();

    // `file` names the script read from `script`: included files are looked up from its
    // folder. Without it (standard input, a text) they are looked up from the current folder.
    int run(std::istream& script, const std::filesystem::path& file = {});
    CalculatorSession& session() { return host_->session(); }

  private:
    // Plays one script or included file (`file`, empty for the top script) to its end:
    // nullopt, or the status the whole run stops with.
    std::optional<int> playLines(std::istream& script, std::string_view file);
    LineOutcome runLine(std::string_view line, std::size_t number, std::string_view file);
    LineOutcome include(const LineContext& context, std::string_view written);
    // Flushes the output: a failed write turns `status` into kScriptOutputFailed.
    int finish(int status);

    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    RecordingBrowser browser_;
    ScriptClipboard clipboard_;
    std::unique_ptr<SessionHost> host_;
    std::filesystem::path folder_;        // the top script's folder
    std::string topFile_;                 // its name there; empty for standard input
    std::vector<std::string> including_;  // the included files being played, outermost first
    std::size_t includesPlayed_ = 0;
};

}  // namespace kt
