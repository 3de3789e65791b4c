#include "script/script_runner.h"

#include <istream>
#include <ostream>
#include <utility>

#include "script/line_text.h"

namespace kt {

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err,
                           SessionServices services)
    : options_(options), out_(out), err_(err) {
    services.browser = &browser_;
    session_ = std::make_unique<CalculatorSession>(std::move(services));
    session_->start();
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run(std::istream& script) {
    std::string raw;
    std::size_t number = 0;
    while (std::getline(script, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string_view line = stripLeadingBlanks(raw);
        if (stripTrailingBlanks(line).empty() || line.front() == '#') {
            continue;
        }
        switch (runLine(line, number)) {
            case LineOutcome::Done:
                break;
            case LineOutcome::Malformed:
                return kScriptMalformed;
            case LineOutcome::Refused:
                if (options_.strict) {
                    return kScriptRefused;
                }
                break;
        }
    }
    return kScriptOk;
}

LineOutcome ScriptRunner::runLine(std::string_view line, std::size_t number) {
    const LineContext context{*session_, browser_, out_, err_, line, number};
    const auto [word, rest] = splitWord(line);
    const ScriptCommand* command = findCommand(word);
    if (command == nullptr) {
        return context.malformed("unknown command " + std::string(word));
    }
    return command->play(context, command->keepsTrailingBlanks ? rest : stripTrailingBlanks(rest));
}

}  // namespace kt
