#include "script/script_runner.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

#include "script/include_place.h"
#include "script/line_reader.h"
#include "script/line_text.h"

namespace kt {

namespace {

// A stop inside an included file stops the including line the same way.
LineOutcome outcomeOfStop(int status) {
    switch (status) {
        case kScriptOutputFailed:
            return LineOutcome::OutputFailed;
        case kScriptRefused:
            return LineOutcome::Refused;
        default:
            return LineOutcome::Malformed;
    }
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err,
                           SessionServices services, LineUpStore* lineUps)
    : options_(options), out_(out), err_(err) {
    services.browser = &browser_;
    host_ = std::make_unique<SessionHost>(std::move(services), lineUps, &clipboard_);
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run(std::istream& script, const std::filesystem::path& file) {
    folder_ = file.parent_path();
    topFile_ = file.filename().generic_string();
    including_.clear();
    includesPlayed_ = 0;
    return finish(playLines(script, {}).value_or(kScriptOk));
}

std::optional<int> ScriptRunner::playLines(std::istream& script, std::string_view file) {
    LineReader reader(script, kMaxScriptLineLength);
    std::size_t number = 0;
    for (std::string_view raw;;) {
        switch (reader.next(raw)) {
            case LineReader::Result::Line:
                break;
            case LineReader::Result::End:
                return std::nullopt;
            case LineReader::Result::TooLong:
                writeLinePlace(err_, file, number + 1);
                err_ << "too long: a line takes at most " << kMaxScriptLineLength << " bytes\n";
                return kScriptMalformed;
            case LineReader::Result::ReadError:
                writeLinePlace(err_, file, number + 1);
                err_ << "cannot read the script\n";
                return kScriptMalformed;
        }
        ++number;
        const std::string_view line = stripLeadingBlanks(raw);
        if (stripTrailingBlanks(line).empty() || line.front() == '#') {
            continue;
        }
        switch (runLine(line, number, file)) {
            case LineOutcome::Done:
                break;
            case LineOutcome::Malformed:
                return kScriptMalformed;
            case LineOutcome::Refused:
                if (options_.strict) {
                    return kScriptRefused;
                }
                break;
            case LineOutcome::OutputFailed:
                return kScriptOutputFailed;
        }
    }
}

int ScriptRunner::finish(int status) {
    // Buffered output may fail only when it is flushed, so the stream is tested afterwards. A
    // failure here outranks the status passed in, even kScriptMalformed.
    out_.flush();
    if (!out_) {
        err_ << "keltoticks-script: cannot write the output\n";
        return kScriptOutputFailed;
    }
    return status;
}

LineOutcome ScriptRunner::runLine(std::string_view line, std::size_t number,
                                  std::string_view file) {
    const LineContext context{host_->session(), browser_, out_,   err_,      line,
                              number,           file,     *host_, clipboard_};
    const auto [word, rest] = splitWord(line);
    if (word == "include") {
        return include(context, stripTrailingBlanks(rest));
    }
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

LineOutcome ScriptRunner::include(const LineContext& context, std::string_view written) {
    const IncludePlace place = placeOfInclude(context.file, written);
    if (!place.problem.empty()) {
        return context.malformed(place.problem);
    }
    if (place.path == topFile_ ||
        std::find(including_.begin(), including_.end(), place.path) != including_.end()) {
        return context.malformed("include cycle: " + place.path + " is already being played");
    }
    if (including_.size() == kMaxIncludeDepth) {
        return context.malformed("included files nest more than " +
                                 std::to_string(kMaxIncludeDepth) + " deep");
    }
    if (includesPlayed_ == kMaxIncludesPerRun) {
        return context.malformed("more than " + std::to_string(kMaxIncludesPerRun) +
                                 " included files in one run");
    }
    ++includesPlayed_;
    const std::filesystem::path full = folder_ / place.path;
    std::error_code error;
    if (std::filesystem::is_directory(full, error)) {
        return context.malformed("cannot read " + place.path + ": it is a directory");
    }
    std::ifstream in(full);
    if (!in) {
        return context.malformed("cannot read " + place.path);
    }
    including_.push_back(place.path);
    const std::optional<int> stop = playLines(in, place.path);
    including_.pop_back();
    return stop ? outcomeOfStop(*stop) : LineOutcome::Done;
}

}  // namespace kt
