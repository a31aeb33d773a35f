/*
 * Plays sounds through SDL_mixer on top of a base class that is told of each request first, so
 * requests are recorded even with no device. A source is a number passed by the caller: streamed
 * sources share the one music stream, others get a mixer channel remembered in channel_of_.
 * One-shots have no source, so nothing here can stop a single one. If the device doesn't open,
 * open_ stays false and playback calls end after the recording step.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Clamps to 0..1 before scaling to the mixer's 0..128 range: 0.5 gives 64, and 1.7 gives 128.
int mix_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The ALSA library, which SDL loads for its sound driver, writes every step of a failed
// device open to stderr (eight lines on a machine with no sound card). While the device
// is opened its messages go to a handler that drops them; the failure itself is logged
// once by us. The library is only looked up, never loaded here: when SDL chose another
// driver there is nothing to quiet.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void drop_alsa_message(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                       const char* /*fmt*/, ...) {}

// Keeps the messages quiet for exactly as long as the object lives. It can't be copied, because a
// second copy would close the library handle twice.
class QuietAlsa {
public:
    QuietAlsa() {
        // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle
        // still counts as a reference, so the destructor has to close it.
        lib_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!lib_) return;
        set_ = reinterpret_cast<AlsaSetErrorHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (set_) set_(&drop_alsa_message);
    }
    ~QuietAlsa() {
        if (set_) set_(nullptr);  // the library's own handler again
        if (lib_) dlclose(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* lib_ = nullptr;
    AlsaSetErrorHandler set_ = nullptr;
};
}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(&log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_->line(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    int opened = 0;
    {
        // Scoped to this block so that ALSA's own handler is back as soon as the open attempt
        // ends, whether it worked or not.
        const QuietAlsa quiet;
        opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    }
    if (opened != 0) {
        log_->line(std::string("no sound device: ") + Mix_GetError());
        return;
    }
    // Caps the clips that can sound at once at 32. When no channel is free, Mix_PlayChannel
    // returns -1 and the clip is skipped.
    Mix_AllocateChannels(32);
    open_ = true;
}

// The order matters: playback stops first, then the music and chunks it was reading are freed, and
// only then is the device closed.
SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [k, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(key.c_str());
    if (!c) log_->line("sound failed to load: " + key);
    // A failed load is cached as null too, so a bad file is logged once and not tried again.
    chunks_[key] = c;
    return c;
}

void SdlAudio::play(int source, const std::string& resource, const std::filesystem::path& file, float volume,
                    bool loop, bool stream) {
    RecordingAudio::play(source, resource, file, volume, loop, stream);
    if (!open_ || file.empty()) return;
    // Starting a source again cuts off the clip it had on a channel, so one source doesn't overlap
    // itself there.
    if (auto it = channel_of_.find(source); it != channel_of_.end()) {
        Mix_HaltChannel(it->second);
        channel_of_.erase(it);
    }
    if (stream) {
        // There is a single music stream, so a new track replaces the old one whichever source
        // started it.
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
        }
        music_ = Mix_LoadMUS(file.c_str());
        if (!music_) {
            log_->line("music failed to load: " + file.string());
            return;
        }
        music_source_ = source;
        Mix_VolumeMusic(mix_volume(volume));
        // The two calls count differently: here 1 plays the track once, while Mix_PlayChannel
        // takes extra repeats, so 0 plays a clip once. In both, -1 loops without end.
        Mix_PlayMusic(music_, loop ? -1 : 1);
        return;
    }
    if (Mix_Chunk* c = chunk(file)) {
        const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        if (ch >= 0) {
            Mix_Volume(ch, mix_volume(volume));
            channel_of_[source] = ch;
        }
    }
}

void SdlAudio::play_one_shot(const std::string& resource, const std::filesystem::path& file, float volume) {
    RecordingAudio::play_one_shot(resource, file, volume);
    if (!open_ || file.empty()) return;
    if (Mix_Chunk* c = chunk(file)) {
        const int ch = Mix_PlayChannel(-1, c, 0);
        if (ch >= 0) Mix_Volume(ch, mix_volume(volume));
    }
}

void SdlAudio::set_volume(int source, float volume) {
    RecordingAudio::set_volume(source, volume);
    if (!open_) return;
    if (source == music_source_) Mix_VolumeMusic(mix_volume(volume));
    if (auto it = channel_of_.find(source); it != channel_of_.end())
        Mix_Volume(it->second, mix_volume(volume));
}

void SdlAudio::pause(int source) {
    RecordingAudio::pause(source);
    if (!open_) return;
    if (source == music_source_) Mix_PauseMusic();
    if (auto it = channel_of_.find(source); it != channel_of_.end()) Mix_Pause(it->second);
}

void SdlAudio::resume(int source) {
    RecordingAudio::resume(source);
    if (!open_) return;
    if (source == music_source_) Mix_ResumeMusic();
    if (auto it = channel_of_.find(source); it != channel_of_.end()) Mix_Resume(it->second);
}

void SdlAudio::stop(int source) {
    RecordingAudio::stop(source);
    if (!open_) return;
    if (source == music_source_) {
        Mix_HaltMusic();
        music_source_ = 0;
    }
    if (auto it = channel_of_.find(source); it != channel_of_.end()) {
        Mix_HaltChannel(it->second);
        channel_of_.erase(it);
    }
}

bool SdlAudio::is_playing(int source) {
    if (!open_) return RecordingAudio::is_playing(source);
    // The mixer still reports paused music as playing, so the second test is needed for a paused
    // source to count as silent. Channels behave the same way below.
    if (source == music_source_) return Mix_PlayingMusic() && !Mix_PausedMusic();
    if (auto it = channel_of_.find(source); it != channel_of_.end()) {
        return Mix_Playing(it->second) && !Mix_Paused(it->second);
    }
    return false;
}

void SdlAudio::pause_all(bool paused) {
    RecordingAudio::pause_all(paused);
    if (!open_) return;
    if (paused) {
        // Channel -1 means all channels, so one-shots are paused as well.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace eng
