#pragma once
// The one sound player of the main scene: music, sound effects and voices, each on its
// own audio source (given at construction; the scene keeps them on the first three
// children of this object, in that order). Clips are
// loaded by resource path when they are played: "Music/<name>", "SE/<name>" and
// "Voice/<actor folder>/<romanisation without '/'>".
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/audio_source.h"
#include "engine/core/node.h"
#include "game/save/Save.h"

namespace jq {

class SoundPlayer : public eng::Behaviour {
public:
    SoundPlayer(eng::AudioSource& music, eng::AudioSource& effects, eng::AudioSource& voice, Save save)
        : sources{&music, &effects, &voice}, save_(save) {}

    static constexpr int kMusic = 0;
    static constexpr int kEffects = 1;
    static constexpr int kVoice = 2;

    // 0 music, 1 effects, 2 voices; never null.
    const std::array<eng::AudioSource*, 3> sources;
    // The clip last loaded for each source ("" before the first one).
    std::array<std::string, 3> playing;

    // Plays "SE/" + name once on the effect source; effects overlap.
    void play_sound_effect(const std::string& name);
    // Stops the voice, then plays "Voice/" + folder + "/" + romanisation without its "/" once.
    // Actors 0, 1, 2 are "Vos", "Ilu", "Marn"; any other number plays nothing.
    void play_voice(int actor, const std::string& romanisation);
    // Fades the current music out over one second (ten steps), waits `wait` + 0.1 s
    // and starts "Music/" + name from its beginning; an empty name leaves the music
    // paused. A change started while another runs replaces it.
    void play_music(const std::string& name, float wait);
    // Applies the stored "Music" and "SE" levels to their sources.
    void apply_volumes();

    // Volume of a level: music 0.6 - 0.2 x level, effects 0.75 - 0.25 x level
    // (level 3 is muted as well).
    static float music_volume(int level);
    static float effect_volume(int level);
    // The voice folder of an actor number, "" for any number but 0..2.
    static std::string voice_folder(int actor);

protected:
    void start() override;

private:
    eng::Task change_music(std::string name, float wait);
    uint64_t change_ = 0;
    Save save_;
};

}  // namespace jq
