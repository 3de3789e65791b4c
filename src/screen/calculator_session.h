#pragma once

#include <memory>
#include <string>
#include <vector>

#include "feedback/easy_contact_form.h"
#include "feedback/feedback_settings.h"
#include "feedback/unicode_text.h"
#include "kelto_ticks.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/image_loader.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/mailer.h"
#include "screen/contact_form_panel.h"
#include "screen/number_field_marks.h"
#include "screen/screen_arrangement.h"
#include "screen/screen_definition.h"
#include "screen/speed_scan_panel.h"

namespace kt {

// What a front end supplies: the pieces with outside effects and the deployment settings.
struct SessionServices {
    BrowserOpener* browser = nullptr;
    ImageLoader* images = nullptr;
    Mailer* mailer = nullptr;
    const UnicodeText* text = nullptr;  // the feedback form's character rules
    LinkSettings links;
    FeedbackSettings feedback;
    // Warnings met while the services were made (a settings file's problems), for the log.
    std::vector<std::string> startupWarnings;
};

// One running calculator screen: the element tree, the platform pieces and the components,
// wired the same way for the window and for the script driver.
class CalculatorSession {
  public:
    explicit CalculatorSession(SessionServices services = {});

    // Starts the screen (once), as the platform does when the screen loads.
    void start();
    // One frame: per-frame updates, then late updates.
    void frame();
    // Back to the screen as start() left it, keeping its shape, its log and the feedback form:
    // the calculator, the scan panel, the delayed calls and a key release not yet seen.
    void startOver();

    Screen& screen() { return *screen_; }
    ElementTree& tree() { return screen_->tree; }
    KeltoTicks& calculator() { return calculator_; }
    Clock& clock() { return clock_; }
    Keyboard& keyboard() { return keyboard_; }
    Log& log() { return log_; }
    EasyContactForm& contactForm() { return contactForm_; }
    ScreenArrangement& arrangement() { return arrangement_; }
    SpeedScanPanel& speedScan() { return speedScan_; }

  private:
    SessionServices services_;
    std::unique_ptr<Screen> screen_;
    Clock clock_;
    Keyboard keyboard_;
    Log log_;
    FrameLoop loop_;
    KeltoTicks calculator_;
    EasyContactForm contactForm_;
    ContactFormStarter contactFormStarter_;
    NumberFieldMarks numberFieldMarks_;
    ScreenArrangement arrangement_;
    SpeedScanControls speedScanControls_;
    SpeedScanPanel speedScan_;
    bool started_ = false;
};

}  // namespace kt
