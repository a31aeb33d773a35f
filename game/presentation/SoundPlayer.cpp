/*
 * Turns short names into resource paths and drives three audio sources with them. The volume
 * levels come from the save: apply_volumes sets both when the player starts, and each music change
 * reads the music level again as it begins. The `playing` array keeps the last path per source,
 * and its music entry also decides whether change_music has something to fade out first.
 */
#include "game/presentation/SoundPlayer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

// Levels 0 to 3 give 0.6, 0.4, 0.2 and 0 for music, and 0.75, 0.5, 0.25 and 0 for effects.
float SoundPlayer::music_volume(int level) { return 0.6f - 0.2f * static_cast<float>(level); }
float SoundPlayer::effect_volume(int level) { return 0.75f - 0.25f * static_cast<float>(level); }

std::string SoundPlayer::voice_folder(int actor) {
    switch (actor) {
        case 0:
            return "Vos";
        case 1:
            return "Ilu";
        case 2:
            return "Marn";
        default:
            return "";
    }
}

void SoundPlayer::start() { apply_volumes(); }

void SoundPlayer::play_sound_effect(const std::string& name) {
    playing[kEffects] = "SE/" + name;
    sources[kEffects]->play_one_shot(playing[kEffects]);
}

void SoundPlayer::play_voice(int actor, const std::string& romanisation) {
    eng::AudioSource* voice = sources[kVoice];
    // Stopping comes before the folder check, so an unknown actor number still silences the voice
    // in progress.
    voice->stop();
    const std::string folder = voice_folder(actor);
    // No folder for any other actor number, so nothing to play.
    if (folder.empty()) return;
    std::string name = romanisation;
    // A slash left in the name would read as one more folder in the path.
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    playing[kVoice] = "Voice/" + folder + "/" + name;
    voice->set_clip(playing[kVoice]);
    voice->set_loop(false);
    voice->play();
}

void SoundPlayer::play_music(const std::string& name, float wait) {
    // Two changes at once would fight over the volume; the newer one wins.
    if (change_) stop_sequence(change_);
    change_ = start_sequence(change_music(name, wait));
}

// The name is taken by value because the sequence is still using it long after play_music has
// returned.
eng::Task SoundPlayer::change_music(std::string name, float wait) {
    eng::AudioSource* music = sources[kMusic];
    const float v = music_volume(save_.volume_level(VolumeChannel::kMusic));
    music->set_volume(v);
    if (!playing[kMusic].empty()) {
        for (int k = 1; k <= 10; ++k) {
            co_await eng::wait(0.1);
            // Step k leaves v * (1 - k / 10): from 0.6 the first step gives 0.54 and the tenth 0.
            music->set_volume(v - 0.1f * v * static_cast<float>(k));
        }
        music->pause();
    }
    co_await eng::wait(static_cast<double>(wait) + 0.1);
    // The fade ended at zero, so the volume has to be restored before the next clip starts.
    music->set_volume(v);
    if (!name.empty()) {
        playing[kMusic] = "Music/" + name;
        music->set_clip(playing[kMusic]);
        music->play();
    }
}

void SoundPlayer::apply_volumes() {
    const Save& save = save_;
    const int music = save.volume_level(VolumeChannel::kMusic);
    const int se = save.volume_level(VolumeChannel::kSe);
    sources[kMusic]->set_mute(music == 3);
    sources[kMusic]->set_volume(music_volume(music));
    sources[kEffects]->set_mute(se == 3);
    sources[kEffects]->set_volume(effect_volume(se));
}

}  // namespace jq
