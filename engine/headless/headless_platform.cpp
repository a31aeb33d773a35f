/*
 * Backs the engine without a window: frames are only counted, links are noted, and pixels are made
 * on request by a software renderer that draws into a memory surface. Construction builds the
 * fonts against a boot log, then attach() brings the resources and the real log. screenshot()
 * returns false until that has happened, while present() works without it.
 */
#include "engine/headless/headless_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/input.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"

namespace eng {

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& font, Vec2 size)
    : fonts_(std::make_unique<SdlFonts>(font, boot_log_)), size_(size) {}

void HeadlessPlatform::attach(Resources& resources, Log& log) {
    // Replays what was logged before the real log was known, in the same order.
    for (const auto& l : boot_log_.lines()) log.line(l);
    resources_ = &resources;
    log_ = &log;
    fonts_->set_log(log);
}

HeadlessPlatform::~HeadlessPlatform() = default;

TextMeasurer& HeadlessPlatform::text() { return *fonts_; }

void HeadlessPlatform::present(const DrawList& list) {
    ++frames_;
    last_count_ = list.cmds.size();
}

bool HeadlessPlatform::screenshot(const DrawList& list, const std::filesystem::path& png) {
    if (!resources_) return false;
    const int w = static_cast<int>(size_.x);
    const int h = static_cast<int>(size_.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (r) {
        IMG_Init(IMG_INIT_PNG);
        {
            // The inner block ends the rasterizer's life before SDL_DestroyRenderer, because it
            // was built on that renderer.
            SdlRasterizer raster(r, *resources_, *fonts_);
            Viewport vp;
            vp.resize(size_);
            raster.draw(list, vp);
            SDL_RenderPresent(r);
        }
        // The pixels live in the surface, not in the renderer, so the PNG can still be written
        // after this.
        SDL_DestroyRenderer(r);
        std::error_code ec;
        if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
        ok = IMG_SavePNG(surface, png.c_str()) == 0;
    }
    SDL_FreeSurface(surface);
    if (!ok) log_->line("screenshot failed: " + png.string());
    return ok;
}

bool HeadlessPlatform::open_url(const std::string& url) {
    urls_.push_back(url);
    return !refuse_urls_;
}

Date HeadlessPlatform::local_date() const { return device_local_date(); }

}  // namespace eng
