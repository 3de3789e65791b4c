#include "script/script_runner.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "model/number_text.h"
#include "script/dump.h"

namespace kt {

std::vector<std::string> RecordingBrowser::take() {
    return std::exchange(opened_, {});
}

namespace {

// Bounds one line's work: a run of frames longer than this is a mistake in the script.
constexpr int kMaxFramesPerLine = 10'000'000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string stripLeading(std::string s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) {
        ++i;
    }
    return s.substr(i);
}

std::string stripTrailing(std::string s) {
    while (!s.empty() && isBlank(s.back())) {
        s.pop_back();
    }
    return s;
}

// The first word of `s` and the rest after the single blank that follows it.
std::pair<std::string, std::string> splitWord(const std::string& s) {
    const auto blank = s.find_first_of(" \t");
    if (blank == std::string::npos) {
        return {s, {}};
    }
    return {s.substr(0, blank), s.substr(blank + 1)};
}

// UTF-8 characters of a text, each as its own string.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80             ? 1
                        : (c & 0xE0) == 0xC0 ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 1;
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

Button* heldButton(Element& e) {
    if (auto* b = dynamic_cast<Button*>(&e)) {
        return b;
    }
    Button* found = nullptr;
    for (const auto& child : e.children()) {
        if (auto* b = dynamic_cast<Button*>(child.get())) {
            if (found != nullptr) {
                return nullptr;
            }
            found = b;
        }
    }
    return found;
}

}  // namespace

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
        const std::string line = stripLeading(raw);
        if (stripTrailing(line).empty() || line.front() == '#') {
            continue;
        }
        switch (runLine(line, number)) {
            case Outcome::Done:
                break;
            case Outcome::Malformed:
                return kScriptMalformed;
            case Outcome::Refused:
                if (options_.strict) {
                    return kScriptRefused;
                }
                break;
        }
    }
    return kScriptOk;
}

ScriptRunner::Outcome ScriptRunner::runLine(const std::string& line, std::size_t number) {
    const auto [command, rest] = splitWord(line);
    // Only `type` and `keys` keep trailing blanks, which belong to their text.
    const bool keepsText = command == "type" || command == "keys";
    const std::string args = keepsText ? rest : stripTrailing(rest);
    auto malformed = [&](const std::string& why) {
        err_ << "line " << number << ": " << why << ": " << stripTrailing(line) << '\n';
        return Outcome::Malformed;
    };
    auto refused = [&](const std::string& name, const char* why) {
        err_ << "line " << number << ": refused: " << name << " is " << why << '\n';
        return Outcome::Refused;
    };

    ElementTree& tree = session_->tree();
    // A control a user acts on: named, of the right kind, visible and interactive.
    auto target = [&](const std::string& name, ElementKind kind,
                      Element*& found) -> std::optional<Outcome> {
        Element* e = tree.find(name);
        if (e == nullptr || name.empty()) {
            return malformed("unknown control " + name);
        }
        // What the user touches: for a click, the button itself, which may sit in a holder.
        Element* touched = e;
        if (kind == ElementKind::Button) {
            touched = heldButton(*e);
            if (touched == nullptr) {
                return malformed(name + " is not a button");
            }
        } else if (e->kind() != kind) {
            return malformed(name + " is not a " + std::string(kindName(kind)));
        }
        if (!touched->visible()) {
            return refused(name, "hidden");
        }
        if (auto* d = dynamic_cast<Dropdown*>(e); d != nullptr && !d->interactive()) {
            return refused(name, "not interactive");
        }
        if (auto* b = dynamic_cast<Button*>(touched); b != nullptr && !b->interactive()) {
            return refused(name, "not interactive");
        }
        found = e;
        return std::nullopt;
    };

    if (command == "select") {
        const auto [name, indexText] = splitWord(args);
        const auto index = parseInt32(indexText);
        if (name.empty() || indexText.empty() ||
            indexText.find_first_of(" \t") != std::string::npos || !index) {
            return malformed("expected select NAME INDEX");
        }
        Element* e = tree.find(name);
        auto* d = dynamic_cast<Dropdown*>(e);
        if (d != nullptr && (*index < 0 || *index >= static_cast<int>(d->options().size()))) {
            return malformed("option " + indexText + " is outside the options of " + name);
        }
        if (auto problem = target(name, ElementKind::Dropdown, e)) {
            return *problem;
        }
        d->setValue(*index);
        if (d->listOpen()) {
            d->dismissList();
        }
        return Outcome::Done;
    }
    if (command == "type" || command == "keys") {
        const auto [name, text] = splitWord(args);
        if (name.empty() || (command == "keys" && args.find_first_of(" \t") == std::string::npos)) {
            return malformed("expected " + command + " NAME TEXT");
        }
        Element* e = nullptr;
        if (auto problem = target(name, ElementKind::TextInput, e)) {
            return *problem;
        }
        auto* input = static_cast<TextInput*>(e);
        if (command == "type") {
            input->setText(text);
        } else {
            for (const auto& ch : characters(text)) {
                input->setText(input->text() + ch);
            }
        }
        return Outcome::Done;
    }
    if (command == "toggle") {
        const auto [name, state] = splitWord(args);
        if (name.empty() || (state != "on" && state != "off")) {
            return malformed("expected toggle NAME on|off");
        }
        Element* e = nullptr;
        if (auto problem = target(name, ElementKind::Toggle, e)) {
            return *problem;
        }
        static_cast<Toggle*>(e)->setOn(state == "on");
        return Outcome::Done;
    }
    if (command == "click" || command == "focus" || command == "blur") {
        const std::string& name = args;
        if (name.empty() || name.find_first_of(" \t") != std::string::npos) {
            return malformed("expected " + command + " NAME");
        }
        if (command == "blur") {
            auto* input = dynamic_cast<TextInput*>(tree.find(name));
            if (input == nullptr) {
                return malformed(name + " is not a text input");
            }
            input->requestEndEditing();
            return Outcome::Done;
        }
        Element* e = nullptr;
        const ElementKind kind = command == "click" ? ElementKind::Button : ElementKind::TextInput;
        if (auto problem = target(name, kind, e)) {
            return *problem;
        }
        if (command == "click") {
            heldButton(*e)->click();
        } else {
            static_cast<TextInput*>(e)->startEditing();
        }
        return Outcome::Done;
    }
    if (command == "frame") {
        int frames = 1;
        if (!args.empty()) {
            const auto n = parseInt32(args);
            if (!n || *n < 0 || *n > kMaxFramesPerLine) {
                return malformed("expected frame [N] with N from 0 to " +
                                 std::to_string(kMaxFramesPerLine));
            }
            frames = *n;
        }
        for (int i = 0; i < frames; ++i) {
            session_->frame();
        }
        return Outcome::Done;
    }
    if (command == "space") {
        if (!args.empty()) {
            return malformed("expected space");
        }
        session_->keyboard().releaseSpace();
        return Outcome::Done;
    }
    if (command == "wait") {
        const auto seconds = parseDecimal(args);
        if (!seconds || *seconds < 0) {
            return malformed("expected wait SECONDS");
        }
        session_->clock().advance(static_cast<double>(*seconds));
        return Outcome::Done;
    }
    if (command == "dump") {
        if (!args.empty()) {
            return malformed("expected dump");
        }
        Log& log = session_->log();
        out_ << dumpState(session_->calculator(), tree, log.takeLines(), log.takeWarnings(),
                          browser_.take())
             << '\n';
        out_.flush();
        return Outcome::Done;
    }
    return malformed("unknown command " + command);
}

}  // namespace kt
