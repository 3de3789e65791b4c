#pragma once

#include "platform/browser.h"

namespace kt {

// Opens web addresses in the system browser. Only http and https addresses are opened: a link
// setting must never start a local program or open a local file.
class DesktopBrowser : public BrowserOpener {
  public:
    void open(const std::string& address) override;
    // Whether `address` is one this opener hands to the browser.
    static bool acceptable(const std::string& address);
};

}  // namespace kt
