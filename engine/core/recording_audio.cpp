/*
 * Keeps two records of what the engine asks for: a list of play requests, and the latest state of
 * each source number. Playing a clip or a one-shot adds to the list, and playing a clip also
 * resets its source; the other source calls change only the state. The queries read these records
 * and never add a source.
 */
#include "engine/core/recording_audio.h"

#include <algorithm>

namespace eng {

namespace {
constexpr size_t kMaxRequests = 4096;
}

void RecordingAudio::record(AudioRequest r) {
    if (requests_.size() >= kMaxRequests) {
        // At 4096 entries the oldest 2048 go before the new one is added, leaving 2049, so
        // was_played() can forget early sounds.
        requests_.erase(requests_.begin(), requests_.begin() + kMaxRequests / 2);
    }
    requests_.push_back(std::move(r));
}

void RecordingAudio::play(int source, const std::string& resource, const std::filesystem::path& file,
                          float volume, bool loop, bool) {
    record({resource, volume, false, file.empty()});
    auto& s = sources_[source];
    s.clip = resource;
    s.volume = volume;
    // An empty file stands for a missing sound: the clip and volume are still kept, but the source
    // does not count as playing.
    s.playing = !file.empty();
    s.paused = false;
    s.loop = loop;
}

void RecordingAudio::play_one_shot(const std::string& resource, const std::filesystem::path& file,
                                   float volume) {
    record({resource, volume, true, file.empty()});
}

void RecordingAudio::set_volume(int source, float volume) { sources_[source].volume = volume; }
void RecordingAudio::pause(int source) { sources_[source].paused = true; }
void RecordingAudio::resume(int source) { sources_[source].paused = false; }
void RecordingAudio::stop(int source) {
    auto& s = sources_[source];
    s.playing = false;
    s.paused = false;
}

bool RecordingAudio::is_playing(int source) {
    auto it = sources_.find(source);
    return it != sources_.end() && it->second.playing && !it->second.paused;
}

bool RecordingAudio::was_played(const std::string& resource) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const AudioRequest& r) { return r.resource == resource; });
}

float RecordingAudio::source_volume(int source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? 0.0f : it->second.volume;
}

std::string RecordingAudio::source_clip(int source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? std::string{} : it->second.clip;
}

}  // namespace eng
