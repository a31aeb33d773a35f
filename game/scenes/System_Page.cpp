#include "game/scenes/System_Page.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/hangul/Korean.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/StoredKeys.h"

namespace jq {

int System_Page::NextLevel(int level) { return level >= 0 && level < 3 ? level + 1 : 0; }

void System_Page::on_enable() {
    Re_SoundChoose();
    Re_VoiceChoose();
    Re_ExamQuestions();
}

void System_Page::isMute(const std::string& voiceCoin) {
    eng::SettingsStore& store = engine().store();
    // The level steps from its read value: "Music" or "SE" outside 0..3 reads as 0
    // (keys::VolumeLevel) and so steps to 1, instead of being stuck where it was.
    const char* key = voiceCoin == keys::kSE ? keys::kSE : keys::kMusic;
    store.set_int(key, NextLevel(keys::VolumeLevel(store, key)));
    sound_.isMute();
    Re_SoundChoose();
    sound_.SEPlay("Touch1");
}

void System_Page::isVoice(int x) {
    engine().store().set_int(keys::kCV, x);
    Re_VoiceChoose();
    sound_.SEPlay("Touch1");
    // A sample in the chosen voice: 아, the first syllable every player learns.
    sound_.VoicePlay(x, korean_.Roma[0][kSilentConsonant]);
}

void System_Page::isQuestions(int x) {
    engine().store().set_int(keys::kQuestions, x);
    Re_ExamQuestions();
    sound_.SEPlay("Touch1");
}

void System_Page::Re_SoundChoose() {
    const eng::SettingsStore& store = engine().store();
    // Levels outside 0..3 read as 0 (keys::VolumeLevel), so the icon index is 0..3.
    if (MusicImage)
        MusicImage->set_sprite(VoiceImage[static_cast<size_t>(keys::VolumeLevel(store, keys::kMusic))]);
    if (SEImage) SEImage->set_sprite(SEVoiceImage[static_cast<size_t>(keys::VolumeLevel(store, keys::kSE))]);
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

void System_Page::Re_VoiceChoose() {
    // "CV" outside 0..2 reads as 0 (keys::VoiceActor).
    TintChoices(VoiceChoose, keys::VoiceActor(engine().store()));
}

void System_Page::Re_ExamQuestions() {
    // "Questions" outside 0..2 reads as 0 (keys::QuestionKind).
    TintChoices(ExamQuestions, keys::QuestionKind(engine().store()));
}

}  // namespace jq
