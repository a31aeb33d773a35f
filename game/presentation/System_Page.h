#pragma once
// The settings window: music level, effect level (each 0 -> 1 -> 2 -> 3 -> 0, 3 being
// muted), the voice actor (pressing one plays a sample syllable in that voice) and
// the question kind, each kept in the settings store.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "game/presentation/WindowPage.h"
#include "game/save/Save.h"

namespace eng {
class Image;
}

namespace jq {

class System_Page : public WindowPage {
public:
    // The three option groups: SoundChoose holds the two level buttons; VoiceChoose
    // and ExamQuestions hold a caption (child 0) and three buttons (children 1..3).
    eng::Node* SoundChoose = nullptr;
    eng::Node* VoiceChoose = nullptr;
    eng::Node* ExamQuestions = nullptr;
    eng::Image* MusicImage = nullptr;
    eng::Image* SEImage = nullptr;
    // The icons of levels 0..3, one set for music and one for effects.
    std::array<std::string, 4> VoiceImage{"Image/UI/Music_0", "Image/UI/Music_1", "Image/UI/Music_2",
                                          "Image/UI/Music_3"};
    std::array<std::string, 4> SEVoiceImage{"Image/UI/SE_0", "Image/UI/SE_1", "Image/UI/SE_2",
                                            "Image/UI/SE_3"};
    // Tint of the options not chosen.
    eng::Color m_black{0, 0, 0, 0.1f};

    // Each level button steps its own channel.
    void isMute(VolumeChannel channel);
    void isVoice(int x);
    void isQuestions(int x);
    void Re_SoundChoose();
    void Re_VoiceChoose();
    void Re_ExamQuestions();

    // The level after `level` in the cycle 0 -> 1 -> 2 -> 3 -> 0.
    static int NextLevel(int level);

protected:
    void on_enable() override;

private:
    void TintChoices(eng::Node* group, int chosen);
};

}  // namespace jq
