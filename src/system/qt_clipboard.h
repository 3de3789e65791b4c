#pragma once

#include "platform/clipboard.h"

namespace kt {

// The desktop's clipboard. Needs a running QGuiApplication (the window's).
class QtClipboard : public Clipboard {
  public:
    void setText(const std::string& text) override;
    std::string text() override;
};

}  // namespace kt
