/*
 * Appends text lines to an in-memory list, echoes them to stderr on request and searches them by
 * substring.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {

void Log::line(std::string_view text) {
    if (lines_.size() >= kMaxLines) {
        // Erasing 10000 lines in one go keeps the shifting of the vector rare.
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kMaxLines / 2));
    }
    lines_.emplace_back(text);
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace eng
