#pragma once

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "feedback/table_unicode_text.h"
#include "screen/session_host.h"
#include "web/browser_lineup_store.h"
#include "web/change_journal.h"
#include "web/frame_gate.h"
#include "web/narrow_arrangement.h"
#include "web/page_host.h"

namespace kt {

// What the page reads from config.json beside it, and from its address.
struct PageSettings {
    bool fresh = false;           // ?fresh: start from the start set-up
    std::string feedbackAddress;  // where feedback goes by mail program; none: unavailable
    std::string mailSubject;
    LinkSettings links;
};

// config.json's members, as the page parsed it: {"feedback": {"ReceivingEmailAdress",
// "MailSubject"}, "links": {"YoutubeGuide", "DiscordInvite", "TwitchInvite"}}. Members of
// another type are ignored.
PageSettings readPageSettings(const emscripten::val& config, bool fresh);

// The calculator screen of the page: the session with its line-ups, the journal of the tree's
// changes that the page's renderer reads, and the frame gate. The page sends user input by
// element number, as the window's widgets do to their elements, and takes the changes after
// each call.
class WebScreen {
  public:
    WebScreen(emscripten::val host, const emscripten::val& config, bool fresh,
              const std::string& flagCodes);
    ~WebScreen();
    WebScreen(const WebScreen&) = delete;
    WebScreen& operator=(const WebScreen&) = delete;

    // The methods that answer with JSON text hand it over as a view of its UTF-8 bytes in the
    // module's memory (a Uint8Array), which the page decodes at once: the next call may reuse
    // the bytes.

    // What changed since the last take (ChangeJournal::take).
    emscripten::val takeChanges();
    // The full record of an element the page first shows, then what lies below it.
    emscripten::val describe(int id);
    // The number fields by name, with the numbers they take: {"name": "whole" | "decimal"}.
    emscripten::val numberFields();
    // The options of a dropdown: [[text, picture], ...].
    emscripten::val options(int id);

    // The screen's shape for a viewport of this size; returns the logical size [w, h]. A
    // portrait viewport narrower than the portrait screen gets the narrow arrangement, in the
    // width that fits the viewport.
    emscripten::val arrange(int viewportWidth, int viewportHeight);

    // --- input, by element number; each ends the event, as the window's loop does ---
    void click(int id);
    void setOn(int id, bool on);
    void setText(int id, const std::string& text);
    void startEditing(int id);
    void endEditing(int id);
    void choose(int id, int value);
    void openList(int id);
    void dismissList(int id);
    // A tap on an open list's click-catcher.
    void dismissBlocker(int id);
    void escape();
    void spaceReleased();
    void keyPressed(const std::string& key);
    void keyReleased(const std::string& key);
    void releaseAllKeys();

    bool needsFrames() const { return frames_.needsFrames(); }
    void runFrame(double elapsedSeconds);

    // Keeps the set-up on screen for the next visit, and the notices the page has not shown yet
    // for the next page: it may be going away.
    void keepSetUp();
    // The saved line-ups may have changed in another tab, or while the page was hidden: the
    // panel's list reads them again, and notices left for later show.
    void refreshLineUps();

  private:
    template <class T>
    T* elementAs(int id) const;
    void endEvent();
    void restoreLastSetUp();
    void arrangeScreen();
    emscripten::val handOut(std::string text);

    SessionServices services();

    PageSettings settings_;
    PageHost host_;
    TableUnicodeText text_;
    BrowserLineUpStore store_;
    SessionHost session_;
    ChangeJournal journal_;
    FrameGate frames_;
    ScreenShape shape_ = ScreenShape::Portrait;
    bool narrow_ = false;
    float narrowWidth_ = NarrowArrangement::kWidth;
    std::unique_ptr<NarrowArrangement> narrowArrangement_;
    std::string handedOut_;
};

}  // namespace kt
