/*
 * Turns a draw list into SDL render calls, in list order, with textures kept in caches for
 * pictures, grey copies, text runs and, on software renderers, pictures already scaled to their
 * drawn size. For each command draw() picks a texture, works out its rectangle in window pixels,
 * and sets tint, alpha and blend mode afresh, because commands share the cached textures and their
 * settings. The set of opaque textures decides which pictures skip blending. The draw counter
 * decides when scaled copies are made and dropped, so it advances once per frame, after the last
 * command.
 */
#include "engine/sdl/sdl_rasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr size_t kMaxTextTextures = 600;

// Clamped first, because converting an out-of-range float to Uint8 is undefined. Adding a half
// rounds to nearest: 0.5 gives 128.
Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Saturation is applied in steps of an eighth, so a picture has few grey copies.
constexpr int kSaturationLevels = 8;

float luma(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

// s = 1 keeps the colour and s = 0 gives its grey. Pure red at s = 0.5 has y = 0.2126 and becomes
// about (0.606, 0.106, 0.106); alpha is untouched.
Color desaturated(Color c, float s) {
    const float y = luma(c.r, c.g, c.b);
    return {y + (c.r - y) * s, y + (c.g - y) * s, y + (c.b - y) * s, c.a};
}

// Copies a picture with every pixel's colour pulled towards its grey.
SDL_Surface* desaturated_copy(SDL_Surface* src, float s) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad its rows beyond four bytes per pixel.
        auto* row = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            Uint8* p = row + static_cast<ptrdiff_t>(x) * 4;
            const float r = p[0], g = p[1], b = p[2];
            const float grey = luma(r, g, b);
            auto mix = [&](float v) {
                return static_cast<Uint8>(std::lround(std::clamp(grey + (v - grey) * s, 0.0f, 255.0f)));
            };
            p[0] = mix(r);
            p[1] = mix(g);
            p[2] = mix(b);
        }
    }
    SDL_UnlockSurface(out);
    return out;
}
}  // namespace

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer, Resources& resources, SdlFonts& fonts)
    : r_(renderer), res_(resources), fonts_(fonts) {
    SDL_RendererInfo info{};
    // If the renderer cannot be queried it counts as not software, and no scaled copies are made.
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRasterizer::~SdlRasterizer() {
    // The texture in the key belongs to another cache, so just the copy is destroyed here. The
    // rasterizer must go before its renderer, because SDL_DestroyRenderer frees the renderer's
    // textures itself.
    for (auto& [key, e] : sized_) {
        if (e.copy) SDL_DestroyTexture(e.copy);
    }
    for (auto& [id, t] : images_) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [key, t] : greyed_) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (SDL_Texture* t : {placeholder_, dot_, white_}) {
        if (t) SDL_DestroyTexture(t);
    }
}

SDL_Texture* SdlRasterizer::image(int id, bool dense) {
    if (id < 0) return placeholder();
    // Both densities share one map: plain ids keep their value from 0 up, dense ones go to -2 and
    // below, so id 0 becomes -2 and id 5 becomes -7.
    const int key = dense ? -(id + 2) : id;
    // A null entry records a failed load, so a missing file is tried once and shows the
    // placeholder from then on.
    if (auto it = images_.find(key); it != images_.end()) return it->second ? it->second : placeholder();
    const auto file = dense ? res_.image_file_2x(id) : res_.image_file(id);
    SDL_Texture* t = nullptr;
    PicturePrefetch::Picture p;
    // take() may wait for a worker and gives a picture out once; the texture cached below is what
    // later calls use.
    for (PicturePrefetch* ahead : prefetches_) {
        if (!p.surface) p = ahead->take(file);
    }
    if (!p.surface) {
        p.surface = IMG_Load(file.c_str());
        p.opaque = p.surface && surface_fully_opaque(p.surface);
    }
    if (p.surface) {
        t = SDL_CreateTextureFromSurface(r_, p.surface);
        if (t && p.opaque) opaque_.insert(t);
        // Surfaces taken from a prefetch are owned here just like those loaded on the spot, so
        // both are freed.
        SDL_FreeSurface(p.surface);
        // Files that failed to load stay out of the recording.
        if (recording_) recorded_.push_back(file);
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    images_[key] = t;
    return t ? t : placeholder();
}

SDL_Texture* SdlRasterizer::greyed_image(int id, bool dense, int level) {
    if (id < 0) return placeholder();
    const int key = dense ? -(id + 2) : id;
    if (auto it = greyed_.find({key, level}); it != greyed_.end())
        return it->second ? it->second : placeholder();
    SDL_Texture* t = nullptr;
    // Loads the colour version for its opacity, which is looked up below. Its pixels were freed
    // after the upload, so the grey copy has to read the file again.
    SDL_Texture* colour = image(id, dense);
    if (SDL_Surface* src = IMG_Load((dense ? res_.image_file_2x(id) : res_.image_file(id)).c_str())) {
        if (SDL_Surface* grey =
                desaturated_copy(src, static_cast<float>(level) / static_cast<float>(kSaturationLevels))) {
            t = SDL_CreateTextureFromSurface(r_, grey);
            SDL_FreeSurface(grey);
        }
        SDL_FreeSurface(src);
    }
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Greying leaves alpha alone, so an opaque picture has an opaque grey copy.
        if (opaque_.count(colour)) opaque_.insert(t);
    }
    greyed_[{key, level}] = t;
    return t ? t : placeholder();
}

SDL_Texture* SdlRasterizer::placeholder() {
    if (placeholder_) return placeholder_;
    // A loud magenta checkerboard: a missing picture is impossible to overlook.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Squares of four pixels: (5, 2) falls in column 1, row 0, an odd sum, so it is dark.
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            px[y * (s->pitch / 4) + x] =
                on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 40, 0, 40, 255);
        }
    }
    placeholder_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    return placeholder_;
}

SDL_Texture* SdlRasterizer::dot() {
    if (dot_) return dot_;
    constexpr int kN = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kN, kN, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x) {
            // Pixel centres map to -1..1: x = 0 gives about -0.984 and x = 63 about 0.984, which
            // keeps the dot symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kN * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kN * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // The power lifts the middle of the falloff: halfway out, a = 0.5 becomes about 0.62.
            // Corners lie beyond distance 1 and are fully transparent.
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, to8(std::pow(a, 0.7f)));
        }
    }
    dot_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return dot_;
}

// White lets the colour and alpha modulation in draw() turn this one texture into a rectangle of
// any tint.
SDL_Texture* SdlRasterizer::white() {
    if (white_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return white_;
}

SDL_Texture* SdlRasterizer::text(const std::string& str, int px, bool italic, int outline, int* w, int* h) {
    std::string key = str;
    // Everything that changes the pixels is in the key. "Hi" at 24 px, upright, with outline 2
    // ends in "24no2" after the separator.
    key += '\x1f';
    key += std::to_string(px);
    key += italic ? 'i' : 'n';
    if (outline > 0) key += 'o' + std::to_string(outline);
    if (auto it = texts_.find(key); it != texts_.end()) {
        // splice moves the list node without invalidating the iterator stored in the entry.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        *w = it->second.w;
        *h = it->second.h;
        return it->second.tex;
    }
    SDL_Surface* s = fonts_.render(str, px, italic, outline);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Makes room before inserting, so the cache holds at most kMaxTextTextures runs. The least
    // recently used key is at the back of the list.
    while (texts_.size() >= kMaxTextTextures && !lru_.empty()) {
        auto old = texts_.find(lru_.back());
        if (old != texts_.end()) {
            SDL_DestroyTexture(old->second.tex);
            texts_.erase(old);
        }
        lru_.pop_back();
    }
    // The list copies the key before the map takes it by move, and the new front is the iterator
    // the entry must store.
    lru_.push_front(key);
    texts_.emplace(std::move(key), TextEntry{t, *w, *h, lru_.begin()});
    return t;
}

void SdlRasterizer::draw(const DrawList& list, const Viewport& vp) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // The canvas area itself (letterbox bars stay black).
    const Vec2 tl = vp.to_window({-vp.visible.x * 0.5f, vp.visible.y * 0.5f});
    SDL_FRect canvas{tl.x, tl.y, vp.visible.x * vp.scale, vp.visible.y * vp.scale};
    SDL_SetRenderDrawColor(r_, to8(list.clear.r), to8(list.clear.g), to8(list.clear.b), 255);
    SDL_RenderFillRectF(r_, &canvas);
    const bool dense = vp.scale > 1.25f;

    for (size_t index = 0; index < list.cmds.size(); ++index) {
        const DrawCmd& c = list.cmds[index];
        if (before_command_) before_command_(index);
        const Vec2 center = vp.to_window(c.dst.center);
        // A negative size is a mirrored picture: drawn flipped over a positive rectangle,
        // which every renderer (the software one too) draws the same way.
        int flip = SDL_FLIP_NONE;
        if (c.dst.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (c.dst.size.y < 0) flip |= SDL_FLIP_VERTICAL;
        const float dw = std::fabs(c.dst.size.x) * vp.scale;
        const float dh = std::fabs(c.dst.size.y) * vp.scale;
        SDL_FRect dst{center.x - dw * 0.5f, center.y - dh * 0.5f, dw, dh};
        // A saturation of 0.9 gives 7.2, so level 7. From 0.9375 up it rounds to 8, which counts
        // as full colour and uses the ordinary picture.
        const int grey_level =
            static_cast<int>(std::lround(std::clamp(c.saturation, 0.0f, 1.0f) * kSaturationLevels));
        const bool greyed = grey_level < kSaturationLevels;
        SDL_Texture* tex = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        bool use_src = false;
        switch (c.kind) {
            case DrawKind::kRect:
                tex = white();
                break;
            case DrawKind::kDot:
                tex = dot();
                break;
            case DrawKind::kImage: {
                tex = greyed ? greyed_image(c.image, dense, grey_level) : image(c.image, dense);
                // With the full 0..1 range use_src stays false, which means the whole texture and
                // also allows a scaled copy.
                if (c.uv_min.x > 0 || c.uv_min.y > 0 || c.uv_max.x < 1 || c.uv_max.y < 1) {
                    int tw = 0, th = 0;
                    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
                    // For a texture 256 wide, u from 0.25 to 0.5 gives x = 64 and width 64. The
                    // minimum of 1 keeps a very thin slice from becoming empty.
                    src = {static_cast<int>(c.uv_min.x * static_cast<float>(tw)),
                           static_cast<int>(c.uv_min.y * static_cast<float>(th)),
                           std::max(1, static_cast<int>((c.uv_max.x - c.uv_min.x) * static_cast<float>(tw))),
                           std::max(1, static_cast<int>((c.uv_max.y - c.uv_min.y) * static_cast<float>(th)))};
                    use_src = true;
                }
                break;
            }
            case DrawKind::kText: {
                // Text is rendered at its final window size instead of being stretched: size 20 at
                // scale 1.5 gives 30 px.
                const int px =
                    std::max(4, static_cast<int>(std::lround(static_cast<float>(c.font_size) * vp.scale)));
                // A stroke is at least a pixel wide, whatever the window's scale.
                const int stroke =
                    c.outline > 0 ? std::max(1, static_cast<int>(std::lround(c.outline * vp.scale))) : 0;
                int w = 0, h = 0;
                tex = text(c.text, px, c.italic, stroke, &w, &h);
                if (!tex) continue;
                // Draw the run at the size it was rendered, centred where the layout put it.
                dst = {center.x - static_cast<float>(w) * 0.5f, center.y - static_cast<float>(h) * 0.5f,
                       static_cast<float>(w), static_cast<float>(h)};
                flip = SDL_FLIP_NONE;  // text reads the right way round
                break;
            }
        }
        if (!tex) continue;
        // Scaled copies hold the whole picture, unrotated, so parts and rotated pictures are drawn
        // from the original.
        if (software_ && c.kind == DrawKind::kImage && !use_src && c.rotation == 0.0f) {
            const int w = static_cast<int>(std::lround(dst.w));
            const int h = static_cast<int>(std::lround(dst.h));
            if (SDL_Texture* fit = sized(tex, w, h, static_cast<SDL_RendererFlip>(flip))) {
                tex = fit;  // the copy is already flipped
                flip = SDL_FLIP_NONE;
                dst.w = static_cast<float>(w);
                dst.h = static_cast<float>(h);
            }
        }
        // The tint is greyed by the same amount; a coloured tint would otherwise bring colour back
        // into a grey picture.
        const Color tint =
            greyed ? desaturated(c.color, static_cast<float>(grey_level) / kSaturationLevels) : c.color;
        const auto mirror = static_cast<SDL_RendererFlip>(flip);
        SDL_SetTextureColorMod(tex, to8(tint.r), to8(tint.g), to8(tint.b));
        SDL_SetTextureAlphaMod(tex, to8(tint.a));
        // Opaque pictures (backgrounds) drawn at full opacity need no blending, which the
        // software renderer would otherwise do for every pixel of the screen.
        const bool solid = c.color.a >= 1.0f && c.rotation == 0.0f && opaque_.count(tex) != 0;
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // SDL turns clockwise for positive angles, so the minus sign makes a positive rotation
        // turn counter-clockwise.
        SDL_RenderCopyExF(r_, tex, use_src ? &src : nullptr, &dst, -c.rotation, nullptr, mirror);
        // The flash is a second, additive pass of the same picture without its tint. At flash 0.5
        // and full alpha it adds about half the picture's own colour, and transparent pixels add
        // nothing.
        if (c.flash > 0.01f) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, to8(c.flash * c.color.a));
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
            SDL_RenderCopyExF(r_, tex, use_src ? &src : nullptr, &dst, -c.rotation, nullptr, mirror);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
    ++draws_;
    recording_ = false;
    if (draws_ % 60 == 0) forget_unused_sizes();
}

SDL_Texture* SdlRasterizer::sized(SDL_Texture* tex, int w, int h, SDL_RendererFlip flip) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // An unflipped picture within a pixel of its own size gains nothing from a copy.
    if (w < 1 || h < 1 || (flip == SDL_FLIP_NONE && std::abs(w - tw) <= 1 && std::abs(h - th) <= 1))
        return nullptr;
    SizedEntry& e = sized_[SizedKey{tex, w, h, static_cast<int>(flip)}];
    // A size first seen in draw 7 just stores 7; in draw 8, 7 + 1 matches and the copy is made. A
    // second use within draw 8 finds that copy through the entry.
    const bool steady = e.last_used + 1 == draws_;  // drawn at this size last frame too
    e.last_used = draws_;
    if (e.copy || !steady) return e.copy;
    const long pixels = static_cast<long>(w) * h;
    // The budget is 8,388,608 pixels, so four copies of 1920x1080 fit and a fifth does not; such a
    // picture is stretched on each draw until room is freed.
    if (sized_pixels_ + pixels > kMaxSizedPixels) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The frame may itself be going into a texture, so the current target is remembered and put
    // back.
    SDL_Texture* before = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, copy);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    // The last command's tint and alpha are still set on the texture. Without this reset they
    // would be baked into the copy and then applied again by draw().
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // the picture's own alpha is kept
    SDL_RenderCopyEx(r_, tex, nullptr, nullptr, 0.0, nullptr, flip);
    SDL_SetRenderTarget(r_, before);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    if (opaque_.count(tex)) opaque_.insert(copy);
    e.copy = copy;
    e.pixels = pixels;
    sized_pixels_ += pixels;
    return copy;
}

void SdlRasterizer::forget_unused_sizes() {
    for (auto it = sized_.begin(); it != sized_.end();) {
        // Checked at multiples of 60 draws: a size last used in draw 10 stays at 60 and goes at
        // 120. Entries without a copy go too, so sizes from a tween do not pile up.
        if (it->second.last_used + 60 < draws_) {
            if (it->second.copy) {
                // A later texture may get the same address; left in the set, it would be taken for
                // opaque and drawn without blending.
                opaque_.erase(it->second.copy);
                SDL_DestroyTexture(it->second.copy);
                sized_pixels_ -= it->second.pixels;
            }
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
