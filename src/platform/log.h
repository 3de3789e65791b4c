#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kt {

// The diagnostic text log: plain lines and warning lines. Never shown on the screen.
class Log {
  public:
    using Sink = std::function<void(bool warning, const std::string& line)>;

    void line(std::string text);
    void warning(std::string text);

    // Lines written since the last take, in order.
    std::vector<std::string> takeLines();
    std::vector<std::string> takeWarnings();
    void setSink(Sink sink) { sink_ = std::move(sink); }

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> warnings_;
    Sink sink_;
};

}  // namespace kt
