#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/lineup_store.h"
#include "platform/clipboard.h"
#include "screen/calculator_session.h"
#include "screen/lineup_panel.h"

namespace kt {

// The calculator screen of a front end with its saved line-ups: owns the session for the life of
// the front end. To load a line-up, the screen starts over and the line-up is entered there.
class SessionHost : public SetUpLoader {
  public:
    // Without a store the screen has no line-ups panel; without a clipboard no Copy and Paste.
    SessionHost(SessionServices services, LineUpStore* store, Clipboard* clipboard);
    ~SessionHost() override;

    CalculatorSession& session() { return session_; }
    LineUpStore* store() { return store_; }
    // The panel's controls on the current screen; none without a store.
    const std::optional<LineUpPanelControls>& panelControls() const { return panelControls_; }

    // Shows a message about the saved line-ups on the line-ups panel; only logged without one.
    void tell(const std::string& message);
    // The saved line-ups changed elsewhere: the panel's list reads them again.
    void refreshLineUps();

    // Where every screen's log lines go as they are written, the current one's and those after.
    void setLogSink(Log::Sink sink);

    // The screen started over with `lineUp` entered; `what` names it in the log. Must not be
    // called from a handler of the screen: use requestLoad there.
    void loadNow(const LineUp& lineUp, const std::string& what);
    // What loadNow gives, without starting over: for the first screen while nothing has touched
    // it yet (a launch that restores a set-up).
    void loadOnFirstScreen(const LineUp& lineUp, const std::string& what);
    void requestLoad(LineUp lineUp, std::string what) override;
    // Does a requested load, if any; true when a line-up was loaded.
    bool settle();
    // Called when a request is made, so the front end can settle once the event has ended; and
    // after a line-up is loaded, so it can bring the loaded screen up to date before it paints.
    std::function<void()> onLoadRequested;
    std::function<void()> onLoaded;

  private:
    void attachPanel();
    void enter(const LineUp& lineUp, const std::string& what);

    LineUpStore* store_;
    Clipboard* clipboard_;
    CalculatorSession session_;
    std::optional<LineUpPanelControls> panelControls_;
    std::unique_ptr<LineUpPanel> panel_;
    struct Request {
        LineUp lineUp;
        std::string what;
    };
    std::optional<Request> pending_;
    Log::Sink logSink_;
};

}  // namespace kt
