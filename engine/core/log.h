#pragma once
// The game's log: plain text lines, kept in memory so tests can read them and
// written to stderr only when asked (--log).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    void line(std::string_view text);
    void set_echo(bool echo) { echo_ = echo; }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    static constexpr size_t kMaxLines = 20000;  // long runs keep only the newest lines
    std::vector<std::string> lines_;
    bool echo_ = false;
};

}  // namespace eng
