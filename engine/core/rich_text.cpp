/*
 * Turns tagged text into a list of runs, each with one style, and decodes UTF-8 into code points.
 * The parser walks the source once, gathering characters in a pending buffer; a tag that changes
 * the style first flushes that buffer under the old style. Colours, sizes and italics are tracked
 * apart, so their closing tags may come in any order. Stripping tags reuses the same parser, so
 * both agree on what counts as a tag.
 */
#include "engine/core/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace eng {

namespace {

struct Style {
    Color color;
    int size;
    bool italic;
};

std::optional<Color> parse_hex_color(std::string_view v) {
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    uint32_t x = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x, 16);
    // from_chars stops at the first bad digit without failing, so the end pointer is checked too;
    // otherwise "12345G" would pass as 0x12345.
    if (ec != std::errc{} || p != v.data() + v.size()) return std::nullopt;
    if (v.size() == 6) return Color::rgb(x);
    // Eight digits end in alpha: #FF000080 gives the colour FF0000 and alpha 128/255, about 0.5.
    return Color::rgb(x >> 8, static_cast<float>(x & 0xFF) / 255.0f);
}

std::optional<int> parse_size(std::string_view v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc{} || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    return n;
}

}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view src, Color base_color, int base_size, float tag_scale) {
    std::vector<TextRun> runs;
    // The bottom entry of each stack is the base style. Closing tags never pop it, so back()
    // always has an entry to read.
    std::vector<Style> colors{{base_color, base_size, false}};
    std::vector<int> sizes{base_size};
    int italic_depth = 0;
    std::string pending;

    auto current = [&] { return TextRun{"", colors.back().color, sizes.back(), italic_depth > 0, false}; };
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = current();
        r.text = std::move(pending);
        pending.clear();
        // Joins text whose style did not change in the end: "a<i></i>b" becomes one run "ab". A
        // line break keeps its neighbours apart.
        if (!runs.empty() && !runs.back().line_break && runs.back().color == r.color &&
            runs.back().size == r.size && runs.back().italic == r.italic) {
            runs.back().text += r.text;
        } else {
            runs.push_back(std::move(r));
        }
    };
    auto line_break = [&] {
        flush();
        // The break carries the style in force, and two breaks in a row give two runs.
        TextRun r = current();
        r.line_break = true;
        runs.push_back(std::move(r));
    };

    size_t i = 0;
    while (i < src.size()) {
        const char ch = src[i];
        if (ch == '\n') {
            line_break();
            ++i;
            continue;
        }
        if (ch == '<') {
            const size_t close = src.find('>', i + 1);
            const size_t next_open = src.find('<', i + 1);
            // A '<' opens a tag only if a '>' comes before the next '<'. In "1 < 2 <i>x" the first
            // one is plain text.
            if (close != std::string_view::npos &&
                (next_open == std::string_view::npos || close < next_open)) {
                const std::string_view tag = src.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.starts_with("color=")) {
                    if (auto c = parse_hex_color(tag.substr(6))) {
                        flush();
                        colors.push_back({*c, 0, false});
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color") {
                    if (colors.size() > 1) {
                        flush();
                        colors.pop_back();
                    } else {
                        handled = false;
                    }
                } else if (tag.starts_with("size=")) {
                    if (auto n = parse_size(tag.substr(5))) {
                        flush();
                        // Rounds to the nearest unit, at least 1: size 15 at scale 1.5 is 22.5 and
                        // becomes 23. The limit of 1000 applies before scaling.
                        sizes.push_back(
                            std::max(1, static_cast<int>(static_cast<float>(*n) * tag_scale + 0.5f)));
                    } else {
                        handled = false;
                    }
                } else if (tag == "/size") {
                    if (sizes.size() > 1) {
                        flush();
                        sizes.pop_back();
                    } else {
                        handled = false;
                    }
                } else if (tag == "i") {
                    flush();
                    ++italic_depth;
                } else if (tag == "/i") {
                    if (italic_depth > 0) {
                        flush();
                        --italic_depth;
                    } else {
                        handled = false;
                    }
                } else if (tag == "br" || tag == "br/") {
                    line_break();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unhandled tag this adds just the '<'; the loop then reads the rest of it as
        // ordinary text.
        pending += ch;
        ++i;
    }
    flush();
    return runs;
}

std::string plain_text(std::string_view source) {
    std::string out;
    // The colour and size are arbitrary, as only the text of the runs is used.
    for (const auto& r : parse_rich_text(source, kWhite, 10)) {
        out += r.line_break ? std::string("\n") : r.text;
    }
    return out;
}

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            cp = c & 0x07;
            len = 4;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(len) > s.size()) {
            // A sequence cut off by the end of the string gives one U+FFFD for all the bytes left.
            out += U'\uFFFD';
            break;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            // Each following byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29, which is U+00E9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Only the lead byte is replaced and decoding resumes right after it: E2 41 42 gives
            // U+FFFD, 'A', 'B'.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace eng
