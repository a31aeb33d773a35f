/*
 * Plays music, effects and voices through audio sources found on this object's child nodes.
 * Because awake may leave a source null, the methods check theirs before using it. Volume levels
 * are read from the save by isMute for both channels and by ChangeMusic for music. The `Music`
 * array records the last path per source, and its music entry tells ChangeMusic whether a fade is
 * needed.
 */
#include "game/presentation/_02_MusicControl.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

// Each level takes off a fixed step, so level 1 gives 0.4 for music and 0.5 for effects, and level
// 3 gives 0 for both.
float _02_MusicControl::MusicVolume(int level) { return 0.6f - 0.2f * static_cast<float>(level); }
float _02_MusicControl::EffectVolume(int level) { return 0.75f - 0.25f * static_cast<float>(level); }

std::string _02_MusicControl::VoiceFolder(int CV) {
    switch (CV) {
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

void _02_MusicControl::awake() {
    // Bound at wake-up: the game controller's start, which runs before this one's,
    // already applies the volume levels.
    for (size_t i = 0; i < voiceCoin.size(); ++i) {
        // Child i fills slot i, so the order of the children decides which source plays what.
        eng::Node* child = node().child(i);
        voiceCoin[i] = child ? child->get<eng::AudioSource>() : nullptr;
    }
}

void _02_MusicControl::start() { isMute(); }

void _02_MusicControl::SEPlay(const std::string& yy) {
    Music[kEffects] = "SE/" + yy;
    if (voiceCoin[kEffects]) voiceCoin[kEffects]->play_one_shot(Music[kEffects]);
}

void _02_MusicControl::VoicePlay(int CV, const std::string& ss) {
    eng::AudioSource* voice = voiceCoin[kVoice];
    if (!voice) return;
    // Runs before the folder is looked up, so a CV without a folder still cuts off the current
    // voice.
    voice->stop();
    const std::string folder = VoiceFolder(CV);
    // No folder for any other actor number, so nothing to play.
    if (folder.empty()) return;
    std::string name = ss;
    // Removes the slashes, which would otherwise split the file name into folders.
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    Music[kVoice] = "Voice/" + folder + "/" + name;
    voice->set_clip(Music[kVoice]);
    voice->set_loop(false);
    voice->play();
}

void _02_MusicControl::MusicPlay(const std::string& xx, float m_wait) {
    // Two changes at once would fight over the volume; the newer one wins.
    if (change_) stop_sequence(change_);
    change_ = start_sequence(ChangeMusic(xx, m_wait));
}

// Owns its copy of the name, since the sequence resumes after the caller's string may be gone.
eng::Task _02_MusicControl::ChangeMusic(std::string name, float wait) {
    eng::AudioSource* music = voiceCoin[kMusic];
    if (!music) co_return;
    const float v = MusicVolume(Save(engine()).volume_level(VolumeChannel::kMusic));
    music->set_volume(v);
    if (!Music[kMusic].empty()) {
        for (int k = 1; k <= 10; ++k) {
            co_await eng::wait(0.1);
            // Ten steps, each a tenth of the starting volume: 0.4 goes to 0.36, then 0.32, down to
            // 0.
            music->set_volume(v - 0.1f * v * static_cast<float>(k));
        }
        music->pause();
    }
    co_await eng::wait(static_cast<double>(wait) + 0.1);
    // Undoes the fade, also when no new clip follows.
    music->set_volume(v);
    if (!name.empty()) {
        Music[kMusic] = "Music/" + name;
        music->set_clip(Music[kMusic]);
        music->play();
    }
}

void _02_MusicControl::isMute() {
    const Save save(engine());
    const int music = save.volume_level(VolumeChannel::kMusic);
    const int se = save.volume_level(VolumeChannel::kSe);
    if (eng::AudioSource* m = voiceCoin[kMusic]) {
        m->set_mute(music == 3);
        m->set_volume(MusicVolume(music));
    }
    if (eng::AudioSource* e = voiceCoin[kEffects]) {
        e->set_mute(se == 3);
        e->set_volume(EffectVolume(se));
    }
}

}  // namespace jq
