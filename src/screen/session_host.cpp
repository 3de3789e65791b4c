#include "screen/session_host.h"

#include "screen/lineup_entry.h"

namespace kt {

SessionHost::SessionHost(SessionServices services, LineUpStore* store, Clipboard* clipboard)
    : store_(store), clipboard_(clipboard), session_(std::move(services)) {
    attachPanel();
    session_.start();
}

SessionHost::~SessionHost() = default;

void SessionHost::attachPanel() {
    if (store_ == nullptr) {
        return;
    }
    panelControls_ = buildLineUpPanel(session_.tree());
    arrangeLineUpPanel(session_.arrangement());
    panel_ = std::make_unique<LineUpPanel>(*panelControls_, session_.calculator(), *store_,
                                           clipboard_, *this);
}

void SessionHost::tell(const std::string& message) {
    if (panel_) {
        panel_->tell(message);
    } else {
        session_.log().warning(message);
    }
}

void SessionHost::refreshLineUps() {
    if (panel_) {
        panel_->refresh();
    }
}

void SessionHost::setLogSink(Log::Sink sink) {
    logSink_ = std::move(sink);
    session_.log().setSink(logSink_);
}

void SessionHost::loadNow(const LineUp& lineUp, const std::string& what) {
    pending_.reset();
    session_.startOver();
    if (panel_) {
        panel_->startOver();
    }
    enter(lineUp, what);
    if (onLoaded) {
        onLoaded();
    }
}

void SessionHost::loadOnFirstScreen(const LineUp& lineUp, const std::string& what) {
    enter(lineUp, what);
}

void SessionHost::enter(const LineUp& lineUp, const std::string& what) {
    Log& log = session_.log();
    log.line("Loading " + what + " on a fresh screen.");
    for (const std::string& warning : enterLineUp(session_.calculator(), lineUp)) {
        log.warning(what + ": " + warning);
    }
}

void SessionHost::requestLoad(LineUp lineUp, std::string what) {
    // A second request made before settle replaces the first, so just the latest one is loaded.
    pending_ = Request{std::move(lineUp), std::move(what)};
    if (onLoadRequested) {
        onLoadRequested();
    }
}

bool SessionHost::settle() {
    if (!pending_) {
        return false;
    }
    // loadNow clears pending_ at once but takes its arguments by reference, so the request needs a
    // local of its own.
    const Request request = std::move(*pending_);
    loadNow(request.lineUp, request.what);
    return true;
}

}  // namespace kt
