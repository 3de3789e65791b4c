#include "script/script_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <utility>

#include "model/number_text.h"
#include "platform/utf8.h"
#include "script/dump.h"
#include "script/line_text.h"
#include "script/lineup_commands.h"
#include "script/seconds_text.h"

namespace kt {

// Leaves an empty list behind, so an address is handed out once.
std::vector<std::string> RecordingBrowser::take() {
    return std::exchange(opened_, {});
}

void writeLinePlace(std::ostream& err, std::string_view file, std::size_t number) {
    if (!file.empty()) {
        err << escapeControls(file) << ' ';
    }
    err << "line " << number << ": ";
}

LineOutcome LineContext::malformed(std::string_view why) const {
    writeLinePlace(err, file, number);
    err << escapeControls(why) << ": " << escapeControls(stripTrailingBlanks(line)) << '\n';
    return LineOutcome::Malformed;
}

LineOutcome LineContext::refused(std::string_view name, std::string_view why) const {
    writeLinePlace(err, file, number);
    err << "refused: " << name << " is " << why << '\n';
    return LineOutcome::Refused;
}

LineOutcome LineContext::refusedBecause(std::string_view why) const {
    writeLinePlace(err, file, number);
    err << "refused: " << escapeControls(why) << '\n';
    return LineOutcome::Refused;
}

namespace {

// Bounds one line's work: a run of frames longer than this is a mistake in the script.
constexpr int kMaxFramesPerLine = 10'000'000;

bool hasBlank(std::string_view s) {
    return s.find_first_of(" \t") != std::string_view::npos;
}

// Returns the element itself when it is a button, otherwise the one button among its direct
// children. With two such children there is no telling which is meant, so the result is nullptr,
// as it is with none; deeper levels are not searched.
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

// A control a user acts on: named, of the right kind, visible and interactive; `found` is what
// the user touches (for a click, the button itself). Otherwise the line's outcome, already
// reported.
std::optional<LineOutcome> findTarget(const LineContext& line, std::string_view name,
                                      ElementKind kind, Element*& found) {
    Element* e = line.session.tree().find(std::string(name));
    if (e == nullptr || name.empty()) {
        return line.malformed("unknown control " + std::string(name));
    }
    // What the user touches: for a click, the button itself, which may sit in a holder.
    Element* touched = e;
    if (kind == ElementKind::Button) {
        touched = heldButton(*e);
        if (touched == nullptr) {
            return line.malformed(std::string(name) + " is not a button");
        }
    } else if (e->kind() != kind) {
        return line.malformed(std::string(name) + " is not a " + std::string(kindName(kind)));
    }
    if (!touched->visible()) {
        return line.refused(name, "hidden");
    }
    if (auto* d = dynamic_cast<Dropdown*>(e); d != nullptr && !d->interactive()) {
        return line.refused(name, "not interactive");
    }
    if (auto* b = dynamic_cast<Button*>(touched); b != nullptr && !b->interactive()) {
        return line.refused(name, "not interactive");
    }
    if (auto* t = dynamic_cast<Toggle*>(touched); t != nullptr && !t->interactive()) {
        return line.refused(name, "not interactive");
    }
    found = touched;
    return std::nullopt;
}

LineOutcome playSelect(const LineContext& line, std::string_view args) {
    const auto [name, indexText] = splitWord(args);
    const auto index = parseInt32(indexText);
    // The index must be the last word: "select box 1 2" leaves "1 2" as the index text and is
    // malformed.
    if (name.empty() || indexText.empty() || hasBlank(indexText) || !index) {
        return line.malformed("expected select NAME INDEX");
    }
    // Null for an unknown name or another type of control; findTarget below then reports it. The
    // range check comes first, so an index outside the options is malformed even when the dropdown
    // is hidden, where a valid one would be refused. With 3 options, 0 to 2 pass and 3 does not.
    auto* d = dynamic_cast<Dropdown*>(line.session.tree().find(std::string(name)));
    if (d != nullptr && (*index < 0 || *index >= static_cast<int>(d->options().size()))) {
        return line.malformed("option " + std::string(indexText) + " is outside the options of " +
                              std::string(name));
    }
    Element* e = nullptr;
    if (auto problem = findTarget(line, name, ElementKind::Dropdown, e)) {
        return *problem;
    }
    // Here d is not null: findTarget has let through only an element of the dropdown kind.
    d->setValue(*index);
    // A list opened by an earlier line would otherwise stay open after the choice.
    if (d->listOpen()) {
        d->dismissList();
    }
    return LineOutcome::Done;
}

LineOutcome playType(const LineContext& line, std::string_view args) {
    // The text may be empty: "type NAME" alone sets the field to an empty text. Blanks at its end
    // are kept.
    const auto [name, text] = splitWord(args);
    if (name.empty()) {
        return line.malformed("expected type NAME TEXT");
    }
    Element* e = nullptr;
    if (auto problem = findTarget(line, name, ElementKind::TextInput, e)) {
        return *problem;
    }
    // The cast relies on findTarget having checked the kind.
    static_cast<TextInput*>(e)->setText(std::string(text));
    return LineOutcome::Done;
}

LineOutcome playKeys(const LineContext& line, std::string_view args) {
    const auto [name, text] = splitWord(args);
    // Unlike type, keys needs the blank after the name. "keys NAME" is malformed, while the same
    // line with a blank at its end has an empty text and types nothing.
    if (name.empty() || !hasBlank(args)) {
        return line.malformed("expected keys NAME TEXT");
    }
    Element* e = nullptr;
    if (auto problem = findTarget(line, name, ElementKind::TextInput, e)) {
        return *problem;
    }
    auto* input = static_cast<TextInput*>(e);
    // Goes by characters, not bytes, so that a two-byte "é" reaches the field as one keystroke.
    for (const auto ch : characters(text)) {
        input->type(ch);
    }
    return LineOutcome::Done;
}

LineOutcome playToggle(const LineContext& line, std::string_view args) {
    const auto [name, state] = splitWord(args);
    // The state must match exactly; "on off" or "ON" is malformed.
    if (name.empty() || (state != "on" && state != "off")) {
        return line.malformed("expected toggle NAME on|off");
    }
    Element* e = nullptr;
    if (auto problem = findTarget(line, name, ElementKind::Toggle, e)) {
        return *problem;
    }
    static_cast<Toggle*>(e)->setOn(state == "on");
    return LineOutcome::Done;
}

// The single NAME of `click`, `focus` and `blur`; empty when the line does not hold one.
std::string_view singleName(std::string_view args) {
    return hasBlank(args) ? std::string_view() : args;
}

// A line naming one control, acted on once found as the user would touch it.
template <class Control, class Act>
LineOutcome playOnSingleName(const LineContext& line, std::string_view args, const char* usage,
                             ElementKind kind, Act act) {
    const std::string_view name = singleName(args);
    if (name.empty()) {
        return line.malformed(usage);
    }
    Element* e = nullptr;
    if (auto problem = findTarget(line, name, kind, e)) {
        return *problem;
    }
    // The cast is unchecked, so Control and kind must agree in each use. For a button, e is
    // already the button inside its holder.
    act(static_cast<Control&>(*e));
    return LineOutcome::Done;
}

LineOutcome playClick(const LineContext& line, std::string_view args) {
    return playOnSingleName<Button>(line, args, "expected click NAME", ElementKind::Button,
                                    [](Button& b) { b.click(); });
}

LineOutcome playFocus(const LineContext& line, std::string_view args) {
    return playOnSingleName<TextInput>(line, args, "expected focus NAME", ElementKind::TextInput,
                                       [](TextInput& input) { input.startEditing(); });
}

// A tap elsewhere reaches a field whatever its state, so blur is never refused.
LineOutcome playBlur(const LineContext& line, std::string_view args) {
    const std::string_view name = singleName(args);
    if (name.empty()) {
        return line.malformed("expected blur NAME");
    }
    auto* input = dynamic_cast<TextInput*>(line.session.tree().find(std::string(name)));
    if (input == nullptr) {
        return line.malformed(std::string(name) + " is not a text input");
    }
    input->requestEndEditing();
    return LineOutcome::Done;
}

LineOutcome playFrame(const LineContext& line, std::string_view args) {
    // A bare "frame" runs one frame; "frame 0" is valid and runs none.
    int frames = 1;
    if (!args.empty()) {
        const auto n = parseInt32(args);
        if (!n || *n < 0 || *n > kMaxFramesPerLine) {
            return line.malformed("expected frame [N] with N from 0 to " +
                                  std::to_string(kMaxFramesPerLine));
        }
        frames = *n;
    }
    for (int i = 0; i < frames; ++i) {
        line.session.frame();
    }
    return LineOutcome::Done;
}

LineOutcome playSpace(const LineContext& line, std::string_view args) {
    if (!args.empty()) {
        return line.malformed("expected space");
    }
    line.session.keyboard().releaseSpace();
    return LineOutcome::Done;
}

LineOutcome playWait(const LineContext& line, std::string_view args) {
    const auto seconds = parseSeconds(args);
    if (!seconds) {
        return line.malformed("expected wait SECONDS");
    }
    line.session.clock().advance(*seconds);
    return LineOutcome::Done;
}

LineOutcome playDump(const LineContext& line, std::string_view args) {
    if (!args.empty()) {
        return line.malformed("expected dump");
    }
    Log& log = line.session.log();
    line.session.calculator().refreshTuneRanges();
    line.session.speedScan().refresh();
    // The strip's look-ahead follows the last line's change before it is written.
    KeltoTicks& calculator = line.session.calculator();
    calculator.turnOrder().refresh(calculator.battle);
    line.out << dumpState(line.session.calculator(), line.session.tree(), log.takeLines(),
                          log.takeDropped(), log.takeWarnings(), line.browser.take(),
                          line.clipboard.takeCopied())
             << '\n';
    line.out.flush();
    return line.out ? LineOutcome::Done : LineOutcome::OutputFailed;
}

// The array size must equal the number of entries. A spare slot would have an empty word and a
// null play function, which a lookup of an empty word would find.
constexpr std::array<ScriptCommand, 15> kCommands = {{
    {"select", false, playSelect},
    {"type", true, playType},
    {"keys", true, playKeys},
    {"toggle", false, playToggle},
    {"click", false, playClick},
    {"focus", false, playFocus},
    {"blur", false, playBlur},
    {"frame", false, playFrame},
    {"space", false, playSpace},
    {"wait", false, playWait},
    {"dump", false, playDump},
    {"save", false, playSaveLineUp},
    {"load", false, playLoadLineUp},
    {"copy", false, playCopyLineUp},
    {"paste", false, playPasteLineUp},
}};

}  // namespace

// Compares the whole word, case included. The pointer leads into the constant table and stays
// valid for the whole run of the program.
const ScriptCommand* findCommand(std::string_view word) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const ScriptCommand& c) { return c.word == word; });
    return found == kCommands.end() ? nullptr : &*found;
}

}  // namespace kt
