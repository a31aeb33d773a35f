#pragma once
// Draws a frame's draw list with an SDL renderer (a window's, or a software renderer
// over a surface for headless screenshots). Pictures and rendered text runs are cached
// as textures.
#include <SDL.h>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/sdl/sdl_prefetch.h"
#include "engine/sdl/sdl_text.h"

namespace eng {

class SdlRasterizer {
public:
    SdlRasterizer(SDL_Renderer* renderer, Resources& resources, SdlFonts& fonts);
    ~SdlRasterizer();
    SdlRasterizer(const SdlRasterizer&) = delete;
    SdlRasterizer& operator=(const SdlRasterizer&) = delete;

    void draw(const DrawList& list, const Viewport& vp);
    // Called with a command's index just before it is drawn (tests read the pixels a
    // text is drawn over); none by default.
    void set_before_command(std::function<void(size_t)> fn) { before_command_ = std::move(fn); }
    size_t cached_textures() const { return images_.size() + texts_.size(); }
    // Pictures decoded ahead of time are taken from these (they must outlive the frames
    // that draw their pictures).
    void add_prefetch(PicturePrefetch* p) { prefetches_.push_back(p); }
    // The picture files the next draw loads are recorded (the first draw's always are).
    void record_next_draw() {
        recording_ = true;
        recorded_.clear();
    }
    // The picture files the recorded draw loaded, in order.
    const std::vector<std::filesystem::path>& recorded_files() const { return recorded_; }

private:
    SDL_Texture* image(int id, bool dense);
    // The picture with its colours pulled towards grey (level: saturation in eighths).
    SDL_Texture* greyed_image(int id, bool dense, int level);
    SDL_Texture* text(const std::string& s, int px, bool italic, int outline, int* w, int* h);
    SDL_Texture* placeholder();
    SDL_Texture* dot();
    SDL_Texture* white();
    // Software renderers stretch a picture pixel by pixel on every draw. A picture drawn
    // at the same size two frames running gets a copy made at that size, so the frames
    // after copy it instead (none for sizes that keep changing, such as a tween's). Only
    // picture textures get copies: they live as long as the rasterizer, so a key's
    // texture is never a freed one.
    SDL_Texture* sized(SDL_Texture* tex, int w, int h, SDL_RendererFlip flip);
    void forget_unused_sizes();  // copies not drawn for a second

    SDL_Renderer* r_;
    Resources& res_;
    SdlFonts& fonts_;
    std::unordered_map<int, SDL_Texture*> images_;
    std::map<std::pair<int, int>, SDL_Texture*> greyed_;  // (image key, level)
    struct TextEntry {
        SDL_Texture* tex;
        int w, h;
        std::list<std::string>::iterator lru;
    };
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> lru_;
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    SDL_Texture* white_ = nullptr;
    std::unordered_set<SDL_Texture*> opaque_;
    struct SizedKey {
        SDL_Texture* tex;
        int w, h;
        int flip;
        bool operator<(const SizedKey& o) const {
            return std::tie(tex, w, h, flip) < std::tie(o.tex, o.w, o.h, o.flip);
        }
    };
    struct SizedEntry {
        SDL_Texture* copy = nullptr;
        uint64_t last_used = ~uint64_t{0} - 1;  // never: a first sighting is not steady
        long pixels = 0;
    };
    static constexpr long kMaxSizedPixels = 8L * 1024 * 1024;  // 32 MB of copies at most
    bool software_ = false;
    std::map<SizedKey, SizedEntry> sized_;
    long sized_pixels_ = 0;
    std::vector<PicturePrefetch*> prefetches_;
    bool recording_ = true;
    std::vector<std::filesystem::path> recorded_;
    uint64_t draws_ = 0;
    std::function<void(size_t)> before_command_;
};

}  // namespace eng
