#pragma once
// The windowed backend: an SDL window and renderer, SDL_mixer sound, mouse, touch and
// keyboard input, and the platform services (date, web links).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/resources.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"

namespace eng {

struct WindowOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::filesystem::path icon;  // PNG
};

// Local calendar date of the device.
Date device_local_date();

class SdlPlatform : public Platform {
public:
    // Throws std::runtime_error when no window can be made.
    SdlPlatform(const WindowOptions& opt, const std::filesystem::path& font);
    ~SdlPlatform() override;

    void attach(Resources& resources, Log& log) override;
    bool headless() const override { return false; }
    TextMeasurer& text() override { return fonts_; }
    AudioDevice& audio() override { return *audio_; }
    Vec2 window_size() const override;
    bool poll(Input& input) override;
    void present(const DrawList& list) override;
    bool screenshot(const DrawList& list, const std::filesystem::path& png) override;
    bool open_url(const std::string& url) override;
    Date local_date() const override { return device_local_date(); }
    SdlAudio& sdl_audio() { return *audio_; }
    uint64_t frames_presented() const { return presented_; }
    // Pictures decoded ahead of the frames that draw them (kept until the platform goes).
    void add_prefetch(std::unique_ptr<PicturePrefetch> p);
    // Records the picture files the next presented frame loads (the first frame's always
    // are), and returns the last recording.
    void record_next_frame();
    std::vector<std::filesystem::path> recorded_pictures() const;

private:
    Log boot_log_;
    Log* log_ = &boot_log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlFonts fonts_;
    std::vector<std::unique_ptr<PicturePrefetch>> prefetches_;
    std::unique_ptr<SdlRasterizer> raster_;
    std::unique_ptr<SdlAudio> audio_;
    Viewport vp_;
    uint64_t last_hash_ = 0;
    uint64_t presented_ = 0;
    bool dirty_ = true;
};

// Saves what the renderer shows as a PNG.
bool save_renderer_png(SDL_Renderer* r, int w, int h, const std::filesystem::path& png);

}  // namespace eng
