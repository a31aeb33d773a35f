/*
 * Opens one font file at whatever sizes and styles are asked for and keeps both the handles and
 * the measured sizes. Measuring, glyph lookup and rendering all go through font(), which returns
 * null when the file cannot be used; they then fall back to an estimate, false and nullptr.
 * font_problem stands apart: it opens and closes a handle of its own.
 */
#include "engine/sdl/sdl_text.h"

#include <algorithm>

namespace eng {

SdlFonts::SdlFonts(std::filesystem::path font_file, Log& log) : file_(std::move(font_file)), log_(&log) {
    // On failure ok_ stays false, so font() never tries to open the file.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_->line(std::string("font system unavailable: ") + TTF_GetError());
        return;
    }
    std::error_code ec;
    ok_ = std::filesystem::is_regular_file(file_, ec);
    if (!ok_) log_->line("missing font: " + file_.string());
}

std::string font_problem(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return "the font " + name + " is missing";
    if (!std::filesystem::is_regular_file(status)) return "the font " + name + " is not a file";
    if (std::filesystem::file_size(file, ec) == 0 || ec) return "the font " + name + " is empty";
    if (!TTF_WasInit() && TTF_Init() != 0)
        return std::string("the font system does not start: ") + TTF_GetError();
    TTF_Font* f = TTF_OpenFont(file.c_str(), 32);
    if (!f) return "the font " + name + " cannot be read: " + TTF_GetError();
    // The letters of the game's three scripts, drawn: a font that opens but has no
    // glyphs (or broken ones) shows no text at all.
    std::string missing;
    for (const char32_t cp : {U'A', U'\uAC00', U'\u97D3'}) {
        if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)))
            missing = "has no letters for the game's texts";
    }
    if (missing.empty()) {
        // The same three letters as UTF-8 bytes, drawn in one run.
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(f, "A\xea\xb0\x80\xe9\x9f\x93", SDL_Color{255, 255, 255, 255});
        if (!drawn || drawn->w <= 0 || drawn->h <= 0) missing = "cannot draw text";
        if (drawn) SDL_FreeSurface(drawn);
    }
    TTF_CloseFont(f);
    return missing.empty() ? "" : "the font " + name + " " + missing;
}

// Handles must be closed while SDL_ttf is still running, so this object has to go before any
// TTF_Quit.
SdlFonts::~SdlFonts() {
    for (auto& [k, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    fonts_.clear();
}

TTF_Font* SdlFonts::font(int px, bool italic, int outline) {
    // Clamping comes before the key is built, so 500 px and 400 px share one handle.
    px = std::clamp(px, 4, 400);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_tuple(px, italic, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = ok_ ? TTF_OpenFont(file_.c_str(), px) : nullptr;
    if (f && italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (ok_ && !f) log_->line(std::string("font failed to open: ") + TTF_GetError());
    // A failed open is stored as null too, so it is logged once per key and not retried.
    fonts_[key] = f;
    return f;
}

Vec2 SdlFonts::measure(std::string_view utf8, int size, bool italic) {
    std::string key(utf8);
    // The separator keeps text and size apart: without it "a1" at 2 and "a" at 12 would both give
    // "a12n".
    key += '\x1f';
    key += std::to_string(size);
    key += italic ? 'i' : 'n';
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    // Estimate for when no font opens: half the size per byte, so "abcd" at 20 measures 40 by 25.
    Vec2 out{static_cast<float>(utf8.size()) * static_cast<float>(size) * 0.5f,
             static_cast<float>(size) * 1.25f};
    if (TTF_Font* f = font(size, italic)) {
        int w = 0, h = 0;
        const std::string s(utf8);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) out = {static_cast<float>(w), static_cast<float>(h)};
    }
    if (measured_.size() > 20000) measured_.clear();
    measured_.emplace(std::move(key), out);
    return out;
}

bool SdlFonts::has_glyph(char32_t cp) {
    TTF_Font* f = font(32, false);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

// The caller owns the returned surface and frees it with SDL_FreeSurface.
SDL_Surface* SdlFonts::render(const std::string& utf8, int px, bool italic, int outline) {
    TTF_Font* f = font(px, italic, outline);
    if (!f || utf8.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace eng
