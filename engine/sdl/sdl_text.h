#pragma once
// The game font through SDL_ttf: measuring (for layout) and rendering runs to
// surfaces. Fonts are opened per pixel size on first use; glyphs are rasterised lazily.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace eng {

// Why the font file cannot show the game's texts (missing, not a file, empty, not a
// font, no glyphs for Latin, Hangul and Han letters, nothing drawn); "" when it can.
std::string font_problem(const std::filesystem::path& file);

class SdlFonts : public TextMeasurer {
public:
    SdlFonts(std::filesystem::path font_file, Log& log);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    Vec2 measure(std::string_view utf8, int size, bool italic) override;
    bool has_glyph(char32_t cp) override;
    // White text on transparent, for tinting; nullptr when the font is unavailable.
    // With `outline` above 0, the glyphs stroked that many pixels wide on both sides of
    // their edges, on a surface 2 * outline larger each way (same centre).
    SDL_Surface* render(const std::string& utf8, int px, bool italic, int outline = 0);
    bool available() const { return ok_; }
    void set_log(Log& log) { log_ = &log; }

private:
    TTF_Font* font(int px, bool italic, int outline = 0);
    std::filesystem::path file_;
    Log* log_;
    bool ok_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Vec2> measured_;
};

}  // namespace eng
