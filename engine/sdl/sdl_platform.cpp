/*
 * Runs the engine in a real window: it opens the window, renderer and sound, turns SDL events into
 * engine input and draws frames when they change. The constructor can only write to a boot log;
 * attach() has to follow before anything is drawn, because it creates the rasterizer. poll(),
 * present() and screenshot() each refresh vp_ from the output size, so pointer positions and
 * drawing share one mapping. last_hash_ and dirty_ together decide whether present() may skip a
 * frame.
 */
#include "engine/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <ctime>
#include <stdexcept>

#include "engine/core/input.h"

namespace eng {

Date device_local_date() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0, 5 becomes 5 January 2024.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool save_renderer_png(SDL_Renderer* r, int w, int h, const std::filesystem::path& png) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (ok) {
        std::error_code ec;
        // An error here is not thrown or reported; if the folder is really absent, the save below
        // fails and the result is false.
        if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
        ok = IMG_SavePNG(s, png.c_str()) == 0;
    }
    SDL_FreeSurface(s);
    return ok;
}

SdlPlatform::SdlPlatform(const WindowOptions& opt, const std::filesystem::path& font)
    : fonts_(font, boot_log_) {
    // Textures take their filtering from this hint when they are created, so it is set before any
    // exist; 1 asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches also arrive as mouse events, which lets poll() serve fingers without handling touch
    // events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                               opt.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!opt.icon.empty()) {
        if (SDL_Surface* icon = IMG_Load(opt.icon.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    // Frame pacing is ours (vsync does not pace under every display server).
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to SDL's software renderer when no accelerated one can be made; only failing both
    // is fatal.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    audio_ = std::make_unique<SdlAudio>(boot_log_);
    vp_.resize(window_size());
}

void SdlPlatform::attach(Resources& resources, Log& log) {
    for (const auto& l : boot_log_.lines()) log.line(l);
    log_ = &log;
    fonts_.set_log(log);
    audio_->set_log(log);
    raster_ = std::make_unique<SdlRasterizer>(renderer_, resources, fonts_);
    // Registers the prefetches that were added before the rasterizer existed; add_prefetch()
    // registers later ones itself.
    for (const auto& p : prefetches_) raster_->add_prefetch(p.get());
}

void SdlPlatform::add_prefetch(std::unique_ptr<PicturePrefetch> p) {
    if (!p) return;
    // The rasterizer gets a plain pointer while prefetches_ keeps ownership. This has to come
    // before the move below, which leaves p empty.
    if (raster_) raster_->add_prefetch(p.get());
    prefetches_.push_back(std::move(p));
}

void SdlPlatform::record_next_frame() {
    if (raster_) raster_->record_next_draw();
    dirty_ = true;  // the frame is drawn even if it looks like the last one
}

std::vector<std::filesystem::path> SdlPlatform::recorded_pictures() const {
    return raster_ ? raster_->recorded_files() : std::vector<std::filesystem::path>{};
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    // The rasterizer was given the renderer and plain pointers to the prefetches, so it goes
    // before both of them.
    raster_.reset();
    prefetches_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlPlatform::window_size() const {
    int w = 0, h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else if (window_) {
        SDL_GetWindowSize(window_, &w, &h);
    }
    // A missing window or a zero size is reported as 1 by 1, so callers don't get an empty output.
    return {static_cast<float>(w > 0 ? w : 1), static_cast<float>(h > 0 ? h : 1)};
}

namespace {

std::string key_name(SDL_Keycode k) {
    const char* n = SDL_GetKeyName(k);
    return n ? std::string(n) : std::string();
}

}  // namespace

bool SdlPlatform::poll(Input& input) {
    vp_.resize(window_size());
    int ww = 0, wh = 0;
    // Example: a window 1280 points wide with 2560 output pixels gives kx = 2, so a click at x =
    // 100 is passed to to_canvas() as 200.
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 out = window_size();
    // Mouse coordinates come in window points; the renderer may have more pixels.
    const float kx = ww > 0 ? out.x / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? out.y / static_cast<float>(wh) : 1.0f;
    bool keep_running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop carries on, so events already queued behind the quit still reach the
                // input.
                keep_running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                input.push_pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::kDown : PointerPhase::kUp,
                                   vp_.to_canvas({static_cast<float>(e.button.x) * kx,
                                                  static_cast<float>(e.button.y) * ky}));
                break;
            case SDL_MOUSEMOTION:
                input.push_pointer(PointerPhase::kMove, vp_.to_canvas({static_cast<float>(e.motion.x) * kx,
                                                                       static_cast<float>(e.motion.y) * ky}));
                break;
            case SDL_KEYDOWN:
                // Repeats sent while a key is held are dropped, so holding it counts as one press.
                if (!e.key.repeat) input.push_key(key_name(e.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.push_lifecycle("focus_lost");
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.push_lifecycle("focus_gained");
                // A window event can leave the shown picture stale, for instance after a resize,
                // so the next frame is drawn even if its hash is unchanged.
                dirty_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.push_lifecycle("background");
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.push_lifecycle("foreground");
                break;
            case SDL_APP_TERMINATING:
                // Termination reaches the input as a background event, and the caller then gets
                // false.
                input.push_lifecycle("background");
                keep_running = false;
                break;
            default:
                break;
        }
    }
    return keep_running;
}

void SdlPlatform::present(const DrawList& list) {
    if (!raster_) return;
    vp_.resize(window_size());
    if (!dirty_ && list.hash == last_hash_) return;  // nothing moved: keep the last frame
    raster_->draw(list, vp_);
    SDL_RenderPresent(renderer_);
    last_hash_ = list.hash;
    dirty_ = false;
    ++presented_;
}

bool SdlPlatform::screenshot(const DrawList& list, const std::filesystem::path& png) {
    if (!raster_) return false;
    vp_.resize(window_size());
    raster_->draw(list, vp_);
    const Vec2 sz = window_size();
    // The pixels are read before SDL_RenderPresent, because the back buffer's contents can't be
    // relied on after it.
    const bool ok = save_renderer_png(renderer_, static_cast<int>(sz.x), static_cast<int>(sz.y), png);
    SDL_RenderPresent(renderer_);
    // This list is now what the window shows, so present() can skip the same hash. dirty_ is left
    // as it was, so a pending forced redraw still happens.
    last_hash_ = list.hash;
    return ok;
}

bool SdlPlatform::open_url(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace eng
