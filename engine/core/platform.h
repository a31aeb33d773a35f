#pragma once
// The seam between the engine and a backend (SDL window or headless).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/render.h"

namespace eng {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
};

// Measures text with the game's font; the layout of rich text depends on it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height in canvas units of one run at `size` canvas units.
    virtual Vec2 measure(std::string_view utf8, int size, bool italic) = 0;
    virtual bool has_glyph(char32_t cp) = 0;
};

// Sound output. Sources are numbered by the engine; each plays one current clip at a
// time; one-shots overlap freely.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(int source, const std::string& resource, const std::filesystem::path& file,
                      float volume, bool loop, bool stream) = 0;
    virtual void play_one_shot(const std::string& resource, const std::filesystem::path& file,
                               float volume) = 0;
    virtual void set_volume(int source, float volume) = 0;
    virtual void pause(int source) = 0;
    virtual void resume(int source) = 0;
    virtual void stop(int source) = 0;
    virtual bool is_playing(int source) = 0;
    virtual void pause_all(bool paused) = 0;
};

class Input;
class Resources;
class Log;

class Platform {
public:
    virtual ~Platform() = default;
    // Called once by the engine: the resources pictures are drawn from, and its log.
    virtual void attach(Resources& resources, Log& log) = 0;
    virtual bool headless() const = 0;
    virtual TextMeasurer& text() = 0;
    virtual AudioDevice& audio() = 0;
    // Window size in pixels (the headless backend reports its virtual size).
    virtual Vec2 window_size() const = 0;
    // Reads pending events into `input`; returns false when the user closed the window.
    virtual bool poll(Input& input) = 0;
    // Draws the frame; an unchanged frame (same hash) may be skipped.
    virtual void present(const DrawList& list) = 0;
    virtual bool screenshot(const DrawList& list, const std::filesystem::path& png) = 0;
    virtual bool open_url(const std::string& url) = 0;
    virtual Date local_date() const = 0;
};

}  // namespace eng
