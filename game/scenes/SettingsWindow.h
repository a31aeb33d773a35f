#pragma once
// The settings window: music level, effect level (each 0 -> 1 -> 2 -> 3 -> 0, 3 being
// muted), the voice actor (pressing one plays a sample syllable in that voice) and
// the question kind, each kept in the settings store.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "game/presentation/ModalWindow.h"
#include "game/save/Save.h"
#include "game/save/Services.h"

namespace eng {
class Image;
}

namespace jq {

class Hangul;

class SettingsWindow : public ModalWindow {
public:
    SettingsWindow(SoundPlayer& sound, const Hangul& korean, const Services& services)
        : ModalWindow(sound), korean_(korean), services_(services) {}
    // The three option groups: SoundChoose holds the two level buttons; VoiceChoose
    // and ExamQuestions hold a caption (child 0) and three buttons (children 1..3).
    // Set by the scene after construction; see check_parts().
    eng::Node* volume_buttons = nullptr;
    eng::Node* voice_buttons = nullptr;
    eng::Node* question_buttons = nullptr;
    eng::Image* music_image = nullptr;
    eng::Image* effect_image = nullptr;
    // The icons of levels 0..3, one set for music and one for effects.
    std::array<std::string, 4> music_icons{"Image/UI/Music_0", "Image/UI/Music_1", "Image/UI/Music_2",
                                           "Image/UI/Music_3"};
    std::array<std::string, 4> effect_icons{"Image/UI/SE_0", "Image/UI/SE_1", "Image/UI/SE_2",
                                            "Image/UI/SE_3"};
    // Tint of the options not chosen.
    eng::Color unchosen_tint{0, 0, 0, 0.1f};

    // Each level button steps its own channel.
    void step_volume(VolumeChannel channel);
    void choose_voice_actor(int x);
    void choose_question_kind(int x);
    void refresh_volume_icons();
    void refresh_voice_choice();
    void refresh_question_choice();

    // The level after `level` in the cycle 0 -> 1 -> 2 -> 3 -> 0.
    static int next_level(int level);

    // Checks the option groups and level icons the scene hands over after construction:
    // a missing one throws, naming it. The scene calls it once the window is built (the
    // window is hidden at start), and it runs again when the window wakes.
    void check_parts() const;

protected:
    void awake() override;
    void on_enable() override;

private:
    void tint_choices(eng::Node& group, int chosen);
    const Hangul& korean_;
    Services services_;
};

}  // namespace jq
