#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kt {

// The diagnostic text log: plain lines and warning lines. Never shown on the screen. Between two
// takes it keeps only the latest lines of each kind, so that a long run without takes stays
// within a fixed size; it counts what it dropped.
class Log {
  public:
    using Sink = std::function<void(bool warning, const std::string& line)>;
    static constexpr std::size_t kMaxKeptLines = 10'000;

    void line(std::string text);
    void warning(std::string text);

    // Lines written since the last take, in order (the latest kMaxKeptLines of them).
    std::vector<std::string> takeLines();
    std::vector<std::string> takeWarnings();
    // How many lines of either kind were dropped since the last take of this count.
    std::size_t takeDropped();
    void setSink(Sink sink) { sink_ = std::move(sink); }

  private:
    void keep(std::deque<std::string>& lines, std::string text);

    std::deque<std::string> lines_;
    std::deque<std::string> warnings_;
    std::size_t dropped_ = 0;
    Sink sink_;
};

}  // namespace kt
