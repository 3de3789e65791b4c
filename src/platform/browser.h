/*
 * Declares the interface through which an address is opened in a browser.
 */
#pragma once

#include <string>

namespace kt {

class BrowserOpener {
  public:
    virtual ~BrowserOpener() = default;
    virtual void open(const std::string& address) = 0;
};

}  // namespace kt
