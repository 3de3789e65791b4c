#pragma once

#include <QScrollArea>
#include <QWidget>
#include <memory>

#include "app/desktop_browser.h"
#include "app/frame_driver.h"
#include "app/picture_cache.h"
#include "model/lineup_store.h"
#include "platform/clipboard.h"
#include "screen/calculator_session.h"
#include "screen/session_host.h"

namespace kt {

class ScreenView;
class TreeRenderer;

// Where the window keeps its line-ups; without a store it offers none.
struct WindowLineUps {
    LineUpStore* store = nullptr;
    Clipboard* clipboard = nullptr;
    // Keeps the set-up on screen at exit, for the next launch.
    bool keepSetUpAtExit = false;
    // Starts with the set-up kept at the last exit.
    bool restoreLastSetUp = false;
};

// The calculator's window: one calculator session, its screen rendered as widgets, the frame
// loop on a timer, and the keyboard and mouse handling that belongs to the whole screen (the
// space key, a tap outside a text field ending its editing). It holds no calculator state.
class CalculatorWindow : public QWidget {
  public:
    // `services` come from the deployment (mailer, flags, settings); the window opens links
    // in the system browser itself.
    explicit CalculatorWindow(SessionServices services = {}, WindowLineUps lineUps = {},
                              QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    CalculatorSession& session() { return host_.session(); }
    SessionHost& host() { return host_; }
    TreeRenderer& renderer() { return *renderer_; }
    FrameDriver& frames() { return frames_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab: the next reachable control in screen order.
    bool focusNextPrevChild(bool next) override;
    // A window wider than tall shows the teams side by side.
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Tells the frame driver which keys are held down.
    void noteKeys(QObject* watched, const QEvent* event);
    static SessionServices withBrowser(SessionServices services, DesktopBrowser& browser);
    void restoreLastSetUp();
    // Gives the screen the window's shape: side by side when the window is wider than tall.
    void fitShape();

    DesktopBrowser browser_;
    PictureCache pictures_;
    WindowLineUps lineUps_;
    SessionHost host_;
    ScreenView* view_;
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<TreeRenderer> renderer_;
    FrameDriver frames_;
};

}  // namespace kt
