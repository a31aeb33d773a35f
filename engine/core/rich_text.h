#pragma once
// Rich text as the game's texts use it: <color=#RRGGBB> (or #RRGGBBAA), <size=n>, <i>,
// their closing tags </color>, </size>, </i>, and line breaks ("\n" or <br>).
// Anything else that looks like a tag, and any malformed tag, is kept as plain text;
// unclosed tags run to the end; a stray closing tag is shown literally.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool italic = false;
    bool line_break = false;  // a run that only breaks the line

    bool operator==(const TextRun&) const = default;
};

// `tag_scale` multiplies the sizes given in <size=n> tags (texts written for another
// text scale keep their proportions).
std::vector<TextRun> parse_rich_text(std::string_view source, Color base_color, int base_size,
                                     float tag_scale = 1.0f);

// The text without its tags, as a player would read it (line breaks as "\n").
std::string plain_text(std::string_view source);

// Code points of a UTF-8 string (malformed bytes become U+FFFD).
std::u32string utf8_decode(std::string_view s);

}  // namespace eng
