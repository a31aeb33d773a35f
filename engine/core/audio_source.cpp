/*
 * Forwards playback to the engine's audio under an id obtained in awake(). Until then the id is 0:
 * volume, mute, clip and loop are remembered, but nothing sounds.
 */
#include "engine/core/audio_source.h"

#include "engine/core/engine.h"

namespace eng {

void AudioSource::awake() { id_ = engine().new_audio_source_id(); }

void AudioSource::on_destroy() {
    if (id_) engine().audio().stop(id_);
}

void AudioSource::set_volume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (id_) engine().audio().set_volume(id_, effective());
}

void AudioSource::set_mute(bool m) {
    // Muting sends volume 0 and leaves volume_ alone, so unmuting restores it; the clip keeps
    // running meanwhile.
    mute_ = m;
    if (id_) engine().audio().set_volume(id_, effective());
}

void AudioSource::play() {
    if (!id_ || clip_.empty()) return;
    const auto file = engine().resources().sound(clip_);
    engine().audio().play(id_, clip_, file, effective(), loop_, streaming_);
}

void AudioSource::play_one_shot(const std::string& clip, float volume_scale) {
    if (!id_ || clip.empty()) return;
    const auto file = engine().resources().sound(clip);
    // No id is passed, so pause(), stop() and later volume changes of this source don't address
    // the one-shot.
    engine().audio().play_one_shot(clip, file, effective() * volume_scale);
}

void AudioSource::pause() {
    if (id_) engine().audio().pause(id_);
}
void AudioSource::unpause() {
    if (id_) engine().audio().resume(id_);
}
void AudioSource::stop() {
    if (id_) engine().audio().stop(id_);
}
bool AudioSource::is_playing() const { return id_ && engine().audio().is_playing(id_); }

}  // namespace eng
