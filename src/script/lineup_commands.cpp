#include "script/lineup_commands.h"

#include "model/lineup_text.h"
#include "screen/lineup_entry.h"

namespace kt {

namespace {

const char* const kNoStore = "this build keeps no saved line-ups";

LineUpCommandResult refusedDuringRun(SessionHost& host) {
    if (host.session().calculator().battle.running) {
        return {false, "a line-up can only be loaded before Start; press Restart first"};
    }
    return {};
}

// The store's own notices (a broken file moved aside) belong in the log like any warning.
void logNotices(SessionHost& host) {
    // Needs a store, so callers check for null first.
    for (std::string& notice : host.store()->takeNotices()) {
        host.session().log().warning(std::move(notice));
    }
}

}  // namespace

LineUpCommandResult saveLineUp(SessionHost& host, const std::string& name) {
    if (host.store() == nullptr) {
        return {false, kNoStore};
    }
    const StoreResult result = host.store()->save(name, lineUpOf(host.session().calculator()));
    logNotices(host);
    return {result.ok, result.message};
}

LineUpCommandResult loadLineUp(SessionHost& host, const std::string& name) {
    if (host.store() == nullptr) {
        return {false, kNoStore};
    }
    // Asked before the store is read, so a load refused during a run leaves the store and the log
    // alone.
    if (auto refused = refusedDuringRun(host); !refused.ok) {
        return refused;
    }
    StoredLineUp stored = host.store()->load(name);
    // Comes before the check for a line-up, so that notices are logged even when the load gives
    // none.
    logNotices(host);
    if (!stored.lineUp) {
        return {false, stored.message};
    }
    for (std::string& warning : stored.warnings) {
        host.session().log().warning(std::move(warning));
    }
    host.loadNow(*stored.lineUp, "line-up \"" + name + "\"");
    return {};
}

std::string copyLineUp(SessionHost& host) {
    return lineUpToText(lineUpToCopy(host.session().calculator()));
}

LineUpCommandResult pasteLineUp(SessionHost& host, const std::string& text) {
    // The text is read before the run is checked, so a bad text pasted during a run is reported as
    // a bad text.
    const LineUpTextResult read = lineUpFromText(text);
    if (!read.lineUp) {
        return {false, "not pasted: " + read.error};
    }
    if (auto refused = refusedDuringRun(host); !refused.ok) {
        return refused;
    }
    host.loadNow(*read.lineUp, "pasted line-up");
    return {};
}

namespace {

// The message is used only on a refusal; one that comes with a successful save is not printed.
LineOutcome outcome(const LineContext& line, const LineUpCommandResult& result) {
    return result.ok ? LineOutcome::Done : line.refusedBecause(result.message);
}

}  // namespace

LineOutcome playSaveLineUp(const LineContext& line, std::string_view args) {
    if (args.empty()) {
        return line.malformed("expected save NAME");
    }
    // All of the rest of the line is the name, blanks included: "save my team" saves under "my
    // team".
    return outcome(line, saveLineUp(line.host, std::string(args)));
}

LineOutcome playLoadLineUp(const LineContext& line, std::string_view args) {
    if (args.empty()) {
        return line.malformed("expected load NAME");
    }
    return outcome(line, loadLineUp(line.host, std::string(args)));
}

LineOutcome playCopyLineUp(const LineContext& line, std::string_view args) {
    if (!args.empty()) {
        return line.malformed("expected copy");
    }
    // The clipboard also marks the text as newly copied, which puts it into the next dump.
    line.clipboard.setText(copyLineUp(line.host));
    return LineOutcome::Done;
}

LineOutcome playPasteLineUp(const LineContext& line, std::string_view args) {
    if (args.empty()) {
        return line.malformed("expected paste TEXT");
    }
    return outcome(line, pasteLineUp(line.host, std::string(args)));
}

}  // namespace kt
