/*
 * Hands each new line first to the sink, when one is set, and then to the deque of its kind, which
 * a take empties. Plain lines and warnings fill up separately but share one count of dropped
 * lines, which has its own take.
 */
#include "platform/log.h"

#include <iterator>
#include <utility>

namespace kt {

namespace {

std::vector<std::string> takeAll(std::deque<std::string>& lines) {
    std::vector<std::string> out(std::make_move_iterator(lines.begin()),
                                 std::make_move_iterator(lines.end()));
    // A fresh deque gives back the blocks of a long run.
    std::deque<std::string>().swap(lines);
    return out;
}

}  // namespace

void Log::line(std::string text) {
    if (sink_) {
        // The sink reads the text before the move below empties it.
        sink_(false, text);
    }
    keep(lines_, std::move(text));
}

void Log::warning(std::string text) {
    if (sink_) {
        sink_(true, text);
    }
    keep(warnings_, std::move(text));
}

void Log::keep(std::deque<std::string>& lines, std::string text) {
    // The oldest line goes before the new one enters, so the size stops at 10,000.
    if (lines.size() == kMaxKeptLines) {
        lines.pop_front();
        ++dropped_;
    }
    lines.push_back(std::move(text));
}

std::vector<std::string> Log::takeLines() {
    return takeAll(lines_);
}

std::vector<std::string> Log::takeWarnings() {
    return takeAll(warnings_);
}

std::size_t Log::takeDropped() {
    return std::exchange(dropped_, 0);
}

}  // namespace kt
