#pragma once

#include <functional>
#include <string>

#include "model/lineup.h"
#include "model/lineup_store.h"
#include "platform/clipboard.h"
#include "screen/lineup_panel_view.h"

namespace kt {

class KeltoTicks;

// Loads a line-up: the screen starts over and the line-up is entered. The panel's buttons live on
// that screen, so the front end does it once the current event has ended.
class SetUpLoader {
  public:
    virtual ~SetUpLoader() = default;
    // `what` names the line-up for the log ("line-up \"Arena\"", "pasted line-up").
    virtual void requestLoad(LineUp lineUp, std::string what) = 0;
};

// The saved line-ups panel: save, load, rename and delete by name, copy and paste as text.
// Replacing a saved line-up and deleting one ask first. Its messages show on the panel and go
// to the screen's log.
class LineUpPanel {
  public:
    // Without a clipboard, Copy and Paste are not offered.
    LineUpPanel(const LineUpPanelControls& controls, KeltoTicks& calculator, LineUpStore& store,
                Clipboard* clipboard, SetUpLoader& loader);
    LineUpPanel(const LineUpPanel&) = delete;
    LineUpPanel& operator=(const LineUpPanel&) = delete;

    void open();
    // Closed as built, with no question, message or name: a line-up was loaded.
    void startOver();
    // Reads the saved names again, keeping the one selected: another window or tab of the same
    // line-ups changed them.
    void refresh();
    // Opens the panel with a message about the saved line-ups (a broken file moved aside).
    void tell(const std::string& message);
    void close();
    void save();
    void load();
    void rename();
    void remove();
    void copy();
    void paste();

  private:
    void refreshList(const std::string& select = {});
    // The saved name the list shows, or empty when there is none.
    std::string selectedName() const;
    void ask(const std::string& question, std::function<void()> action);
    void answer(bool yes);
    // A line-up is loaded only in the set-up phase; false (and says so) during a run.
    bool mayLoad();
    void say(const std::string& text, bool problem = false);
    void sayNotices();
    // Reports a store change: its notices, then its problem or the list showing `select` and
    // `done`.
    void reportChange(const StoreResult& result, const std::string& select,
                      const std::string& done);

    LineUpPanelControls controls_;
    KeltoTicks& calculator_;
    LineUpStore& store_;
    Clipboard* clipboard_;
    SetUpLoader& loader_;
    std::function<void()> pending_;  // what the question's Yes does
};

}  // namespace kt
