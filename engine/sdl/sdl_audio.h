#pragma once
// Sound through SDL_mixer: short clips decoded once and cached; streamed clips (music)
// through the mixer's music stream. Every request is also recorded.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/recording_audio.h"

namespace eng {

class SdlAudio : public RecordingAudio {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool open() const { return open_; }
    void set_log(Log& log) { log_ = &log; }

    void play(int source, const std::string& resource, const std::filesystem::path& file, float volume,
              bool loop, bool stream) override;
    void play_one_shot(const std::string& resource, const std::filesystem::path& file, float volume) override;
    void set_volume(int source, float volume) override;
    void pause(int source) override;
    void resume(int source) override;
    void stop(int source) override;
    bool is_playing(int source) override;
    void pause_all(bool paused) override;

private:
    Mix_Chunk* chunk(const std::filesystem::path& file);
    Log* log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channel_of_;  // source -> mixer channel
    int music_source_ = 0;
    Mix_Music* music_ = nullptr;
};

}  // namespace eng
