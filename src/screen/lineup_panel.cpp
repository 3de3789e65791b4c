#include "screen/lineup_panel.h"

#include <algorithm>
#include <utility>

#include "kelto_ticks.h"
#include "model/lineup_text.h"
#include "screen/lineup_entry.h"

namespace kt {

namespace {

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

// The handlers capture this, so the panel must stay alive for as long as a button can fire.
LineUpPanel::LineUpPanel(const LineUpPanelControls& controls, KeltoTicks& calculator,
                         LineUpStore& store, Clipboard* clipboard, SetUpLoader& loader)
    : controls_(controls),
      calculator_(calculator),
      store_(store),
      clipboard_(clipboard),
      loader_(loader) {
    controls_.openButton->onClick = [this] { open(); };
    controls_.closeButton->onClick = [this] { close(); };
    controls_.saveButton->onClick = [this] { save(); };
    controls_.loadButton->onClick = [this] { load(); };
    controls_.renameButton->onClick = [this] { rename(); };
    controls_.deleteButton->onClick = [this] { remove(); };
    controls_.copyButton->onClick = [this] { copy(); };
    controls_.pasteButton->onClick = [this] { paste(); };
    controls_.confirmYes->onClick = [this] { answer(true); };
    controls_.confirmNo->onClick = [this] { answer(false); };
    // Picking a saved line-up offers its name for saving over it or renaming it.
    controls_.list->onValueChanged = [this] { controls_.nameInput->setText(selectedName()); };
    if (clipboard_ == nullptr) {
        controls_.copyButton->hide();
        controls_.pasteButton->hide();
    }
}

void LineUpPanel::open() {
    controls_.message->setText({});
    // The old selection is read as a copy before the list is rebuilt, so it survives if the name
    // is still saved; otherwise the first entry is picked.
    refreshList(selectedName());
    controls_.panel->show();
    sayNotices();
}

void LineUpPanel::startOver() {
    close();
    controls_.confirmText->setText({});
    controls_.message->setText({});
    controls_.nameInput->setText({});
    // As built: the list is read when the panel opens.
    controls_.list->clearOptions();
    controls_.list->setInteractive(true);
    for (Button* button : {controls_.loadButton, controls_.renameButton, controls_.deleteButton}) {
        button->show();
    }
}

void LineUpPanel::refresh() {
    refreshList(selectedName());
}

void LineUpPanel::tell(const std::string& message) {
    // Opening comes first because open clears the message.
    open();
    say(message, true);
}

void LineUpPanel::reportChange(const StoreResult& result, const std::string& select,
                               const std::string& done) {
    // Notices go first so that the outcome is the text left on the label; the log gets both. A
    // failed change leaves the list as it was.
    sayNotices();
    if (!result.ok) {
        say(result.message, true);
        return;
    }
    refreshList(select);
    say(done);
}

void LineUpPanel::close() {
    // Counts as No, so a question left open cannot run its action after the panel is opened again.
    answer(false);
    controls_.panel->hide();
}

void LineUpPanel::save() {
    const std::string name = controls_.nameInput->text();
    if (const std::string problem = lineUpNameProblem(name); !problem.empty()) {
        say("Not saved: " + problem + ".", true);
        return;
    }
    // The name is captured by value because Yes may run this after save has returned. The teams
    // are read when it runs, not when the question is asked.
    const auto doSave = [this, name] {
        reportChange(store_.save(name, lineUpOf(calculator_)), name,
                     "Saved the teams as " + quoted(name) + ".");
    };
    const std::vector<std::string> names = store_.names();
    sayNotices();
    // The match is exact: with "Arena" saved, "Arena" asks first and "arena" does not.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        ask("Replace the saved line-up " + quoted(name) + " with the teams on screen?", doSave);
        return;
    }
    doSave();
}

void LineUpPanel::load() {
    const std::string name = selectedName();
    if (name.empty()) {
        say("There is no saved line-up to load.", true);
        return;
    }
    if (!mayLoad()) {
        return;
    }
    StoredLineUp stored = store_.load(name);
    sayNotices();
    if (!stored.lineUp) {
        say(stored.message, true);
        return;
    }
    // Warnings do not stop the load, and here they go only to the log.
    for (const std::string& warning : stored.warnings) {
        calculator_.platform().log.warning(warning);
    }
    loader_.requestLoad(*stored.lineUp, "line-up " + quoted(name));
}

void LineUpPanel::rename() {
    const std::string from = selectedName();
    const std::string to = controls_.nameInput->text();
    if (from.empty()) {
        say("There is no saved line-up to rename.", true);
        return;
    }
    reportChange(store_.rename(from, to), to,
                 "Renamed " + quoted(from) + " to " + quoted(to) + ".");
}

void LineUpPanel::remove() {
    const std::string name = selectedName();
    if (name.empty()) {
        say("There is no saved line-up to delete.", true);
        return;
    }
    ask("Delete the saved line-up " + quoted(name) + "?",
        [this, name] { reportChange(store_.remove(name), {}, "Deleted " + quoted(name) + "."); });
}

void LineUpPanel::copy() {
    if (clipboard_ == nullptr) {
        return;
    }
    const std::string text = lineUpToText(lineUpToCopy(calculator_));
    clipboard_->setText(text);
    say("Copied to the clipboard: " + text);
}

void LineUpPanel::paste() {
    if (clipboard_ == nullptr) {
        return;
    }
    // The text is read before mayLoad, so unreadable text is reported as such even during a run.
    const LineUpTextResult read = lineUpFromText(clipboard_->text());
    if (!read.lineUp) {
        say("Not pasted, nothing changed: " + read.error + ".", true);
        return;
    }
    if (mayLoad()) {
        loader_.requestLoad(*read.lineUp, "pasted line-up");
    }
}

void LineUpPanel::refreshList(const std::string& select) {
    const std::vector<std::string> names = store_.names();
    controls_.list->clearOptions();
    controls_.list->addOptions(names);
    const auto it = std::find(names.begin(), names.end(), select);
    // With "Arena" and "RTA" listed, "RTA" gives 1 and an unknown name gives 0. Setting it without
    // notifying keeps the typed name in nameInput.
    controls_.list->setValueWithoutNotify(it == names.end() ? 0
                                                            : static_cast<int>(it - names.begin()));
    const bool any = !names.empty();
    controls_.list->setInteractive(any);
    for (Button* button : {controls_.loadButton, controls_.renameButton, controls_.deleteButton}) {
        button->setShown(any);
    }
}

std::string LineUpPanel::selectedName() const {
    const OptionList& options = controls_.list->options();
    // A negative value turns into a huge index and fails the range check, as does 0 on an empty
    // list.
    const auto value = static_cast<std::size_t>(controls_.list->value());
    return value < options.size() ? options[value].text : std::string();
}

void LineUpPanel::ask(const std::string& question, std::function<void()> action) {
    pending_ = std::move(action);
    controls_.confirmText->setText(question);
    controls_.confirm->show();
}

void LineUpPanel::answer(bool yes) {
    controls_.confirm->hide();
    // pending_ is emptied before the action runs, so the action runs at most once and may itself
    // ask a new question.
    auto action = std::exchange(pending_, {});
    if (yes && action) {
        action();
    }
}

bool LineUpPanel::mayLoad() {
    if (calculator_.battle.running) {
        say("A line-up can only be loaded before Start: press Restart first. Nothing changed.",
            true);
        return false;
    }
    return true;
}

void LineUpPanel::say(const std::string& text, bool problem) {
    controls_.message->setText(text);
    Log& log = calculator_.platform().log;
    if (problem) {
        log.warning(text);
    } else {
        log.line(text);
    }
}

void LineUpPanel::sayNotices() {
    for (const std::string& notice : store_.takeNotices()) {
        say(notice, true);
    }
}

}  // namespace kt
