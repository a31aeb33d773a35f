#pragma once
// The backend with no window and no sound device: the same engine, for tests,
// automation and simulation. It keeps the last frame's draw list and rasterises it with
// SDL's software renderer only when a screenshot is asked for, so frames stay cheap and
// screenshots deterministic. Sounds and opened links are recorded, not played.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/recording_audio.h"
#include "engine/core/resources.h"

namespace eng {

class SdlFonts;

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const std::filesystem::path& font, Vec2 size = {1280, 720});
    ~HeadlessPlatform() override;

    void attach(Resources& resources, Log& log) override;
    bool headless() const override { return true; }
    TextMeasurer& text() override;
    AudioDevice& audio() override { return audio_; }
    RecordingAudio& recorder() { return audio_; }
    Vec2 window_size() const override { return size_; }
    void set_window_size(Vec2 s) { size_ = s; }
    bool poll(Input&) override { return true; }
    void present(const DrawList& list) override;
    bool screenshot(const DrawList& list, const std::filesystem::path& png) override;
    bool open_url(const std::string& url) override;
    Date local_date() const override;

    // Links the game asked to open; set refuse_urls to act like a device that says no.
    const std::vector<std::string>& opened_urls() const { return urls_; }
    void set_refuse_urls(bool r) { refuse_urls_ = r; }
    uint64_t frames_presented() const { return frames_; }
    size_t last_draw_count() const { return last_count_; }

private:
    Log boot_log_;
    Resources* resources_ = nullptr;
    Log* log_ = &boot_log_;
    std::unique_ptr<SdlFonts> fonts_;
    RecordingAudio audio_;
    Vec2 size_;
    std::vector<std::string> urls_;
    bool refuse_urls_ = false;
    uint64_t frames_ = 0;
    size_t last_count_ = 0;
};

}  // namespace eng
