// Fuzz target: the rich-text parser. Any text gives runs whose sizes are positive and
// whose texts, line breaks as "\n", read as the text without its tags whatever the base
// size and scale; malformed UTF-8 decodes without crashing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/rich_text.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the base size (1..64) and the tag scale (0.25..4).
    const int base_size = 1 + data[0] % 64;
    const float scale = 0.25f + static_cast<float>(data[1] % 16) * 0.25f;
    const std::string_view source(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto runs = eng::parse_rich_text(source, eng::Color::rgb(0x102030), base_size, scale);
    std::string joined;
    for (const eng::TextRun& r : runs) {
        if (r.size <= 0) std::abort();
        if (r.line_break) {
            if (!r.text.empty()) std::abort();
            joined += '\n';
        } else {
            if (r.text.empty()) std::abort();
            joined += r.text;
        }
    }
    // The text does not depend on the styles it is drawn with, and tags only take away.
    if (joined != eng::plain_text(source) || joined.size() > source.size()) std::abort();
    const std::u32string points = eng::utf8_decode(source);
    if (points.size() > source.size()) std::abort();
    return 0;
}
