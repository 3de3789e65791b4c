#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/clipboard.h"

namespace kt {

// The script driver's clipboard: what was copied since the last dump goes into the next one.
class ScriptClipboard : public Clipboard {
  public:
    void setText(const std::string& text) override {
        text_ = text;
        copied_ = text;
    }
    std::string text() override { return text_; }
    std::optional<std::string> takeCopied() { return std::exchange(copied_, std::nullopt); }

  private:
    std::string text_;
    std::optional<std::string> copied_;
};

}  // namespace kt
