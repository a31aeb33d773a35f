#pragma once
// Mission texts carry "?" marks where the numbers go.
#include <string>
#include <vector>

namespace jq {

// `text` with its "?" marks replaced by `values` in order (a mark without a value is
// dropped, as a value without a mark is).
inline std::string fill_marks(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (char c : text) {
        if (c != '?') {
            out += c;
            continue;
        }
        if (next < values.size()) out += values[next];
        ++next;
    }
    return out;
}

}  // namespace jq
