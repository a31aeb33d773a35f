#include "game/presentation/System_Page.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/core/_00_GameControl.h"
#include "game/hangul/Korean.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/Save.h"

namespace jq {

int System_Page::NextLevel(int level) { return level >= 0 && level < 3 ? level + 1 : 0; }

void System_Page::on_enable() {
    Re_SoundChoose();
    Re_VoiceChoose();
    Re_ExamQuestions();
}

void System_Page::isMute(VolumeChannel channel) {
    Save save(engine());
    // The level steps from its read value: a stray level reads as 0 and so steps to 1,
    // instead of being stuck where it was.
    save.set_volume_level(channel, NextLevel(save.volume_level(channel)));
    if (Game && Game->Music) Game->Music->isMute();
    Re_SoundChoose();
    if (Game && Game->Music) Game->Music->SEPlay("Touch1");
}

void System_Page::isVoice(int x) {
    Save(engine()).set_voice_actor(x);
    Re_VoiceChoose();
    if (Game && Game->Music) {
        Game->Music->SEPlay("Touch1");
        // A sample in the chosen voice: 아, the first syllable every player learns.
        if (Game->Korean) {
            Game->Music->VoicePlay(x, Game->Korean->Roma[0][kSilentConsonant]);
        }
    }
}

void System_Page::isQuestions(int x) {
    Save(engine()).set_question_kind(x);
    Re_ExamQuestions();
    if (Game && Game->Music) Game->Music->SEPlay("Touch1");
}

void System_Page::Re_SoundChoose() {
    const Save save(engine());
    // Levels read 0..3, so the icon index exists.
    if (MusicImage)
        MusicImage->set_sprite(VoiceImage[static_cast<size_t>(save.volume_level(VolumeChannel::kMusic))]);
    if (SEImage)
        SEImage->set_sprite(SEVoiceImage[static_cast<size_t>(save.volume_level(VolumeChannel::kSe))]);
}

void System_Page::TintChoices(eng::Node* group, int chosen) {
    if (!group) return;
    for (size_t i = 1; i <= 3 && i < group->child_count(); ++i) {
        eng::Node* option = group->child(i);
        const bool on = static_cast<int>(i) - 1 == chosen;
        if (auto* image = option->get<eng::Image>()) image->set_color(on ? eng::kWhite : m_black);
        if (auto* button = option->get<eng::Button>()) button->set_interactable(true);
    }
}

void System_Page::Re_VoiceChoose() { TintChoices(VoiceChoose, Save(engine()).voice_actor()); }

void System_Page::Re_ExamQuestions() { TintChoices(ExamQuestions, Save(engine()).question_kind()); }

}  // namespace jq
