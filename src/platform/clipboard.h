#pragma once

#include <string>

namespace kt {

// The system clipboard's plain text.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() = 0;
};

}  // namespace kt
