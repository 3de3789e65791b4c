#include "platform/log.h"

#include <utility>

namespace kt {

void Log::line(std::string text) {
    if (sink_) {
        sink_(false, text);
    }
    lines_.push_back(std::move(text));
}

void Log::warning(std::string text) {
    if (sink_) {
        sink_(true, text);
    }
    warnings_.push_back(std::move(text));
}

std::vector<std::string> Log::takeLines() {
    return std::exchange(lines_, {});
}

std::vector<std::string> Log::takeWarnings() {
    return std::exchange(warnings_, {});
}

}  // namespace kt
