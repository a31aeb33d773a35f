#pragma once
// An audio device that remembers what it was asked to play. The headless backend uses
// it as is; the SDL backend plays through SDL_mixer on top of it, so automation and
// tests can check sounds in both.
#include <map>
#include <string>
#include <vector>

#include "engine/core/platform.h"

namespace eng {

struct AudioRequest {
    std::string resource;
    float volume = 0;
    bool one_shot = false;
    bool missing = false;
};

class RecordingAudio : public AudioDevice {
public:
    void play(int source, const std::string& resource, const std::filesystem::path& file, float volume,
              bool loop, bool stream) override;
    void play_one_shot(const std::string& resource, const std::filesystem::path& file, float volume) override;
    void set_volume(int source, float volume) override;
    void pause(int source) override;
    void resume(int source) override;
    void stop(int source) override;
    bool is_playing(int source) override;
    void pause_all(bool paused) override { all_paused_ = paused; }

    const std::vector<AudioRequest>& requests() const { return requests_; }
    bool was_played(const std::string& resource) const;
    void clear() { requests_.clear(); }
    float source_volume(int source) const;
    std::string source_clip(int source) const;

protected:
    struct Source {
        std::string clip;
        float volume = 0;
        bool playing = false;
        bool paused = false;
        bool loop = false;
    };
    std::map<int, Source> sources_;
    bool all_paused_ = false;

private:
    void record(AudioRequest r);
    std::vector<AudioRequest> requests_;
};

}  // namespace eng
