#include "script/script_runner.h"

#include <istream>
#include <ostream>
#include <utility>

#include "script/line_reader.h"
#include "script/line_text.h"

namespace kt {

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err,
                           SessionServices services, LineUpStore* lineUps)
    : options_(options), out_(out), err_(err) {
    services.browser = &browser_;
    host_ = std::make_unique<SessionHost>(std::move(services), lineUps, &clipboard_);
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run(std::istream& script) {
    LineReader reader(script, kMaxScriptLineLength);
    std::size_t number = 0;
    for (std::string_view raw;;) {
        switch (reader.next(raw)) {
            case LineReader::Result::Line:
                break;
            case LineReader::Result::End:
                return finish(kScriptOk);
            case LineReader::Result::TooLong:
                err_ << "line " << number + 1 << ": too long: a line takes at most "
                     << kMaxScriptLineLength << " bytes\n";
                return finish(kScriptMalformed);
            case LineReader::Result::ReadError:
                err_ << "line " << number + 1 << ": cannot read the script\n";
                return finish(kScriptMalformed);
        }
        ++number;
        const std::string_view line = stripLeadingBlanks(raw);
        if (stripTrailingBlanks(line).empty() || line.front() == '#') {
            continue;
        }
        switch (runLine(line, number)) {
            case LineOutcome::Done:
                break;
            case LineOutcome::Malformed:
                return finish(kScriptMalformed);
            case LineOutcome::Refused:
                if (options_.strict) {
                    return finish(kScriptRefused);
                }
                break;
            case LineOutcome::OutputFailed:
                return finish(kScriptOutputFailed);
        }
    }
}

int ScriptRunner::finish(int status) {
    out_.flush();
    if (!out_) {
        err_ << "keltoticks-script: cannot write the output\n";
        return kScriptOutputFailed;
    }
    return status;
}

LineOutcome ScriptRunner::runLine(std::string_view line, std::size_t number) {
    const LineContext context{host_->session(), browser_, out_,      err_, line,
                              number,           *host_,   clipboard_};
    const auto [word, rest] = splitWord(line);
    const ScriptCommand* command = findCommand(word);
    if (command == nullptr) {
        return context.malformed("unknown command " + std::string(word));
    }
    const LineOutcome outcome =
        command->play(context, command->keepsTrailingBlanks ? rest : stripTrailingBlanks(rest));
    // A line-up loaded from the panel loads once the click is over.
    host_->settle();
    return outcome;
}

}  // namespace kt
