/*
 * Shows the stored sound levels, voice actor and question kind, and changes them when an option is
 * pressed. Each press handler writes to the save first and then calls the matching refresh, which
 * reads the save back, so the display follows what was stored rather than the argument. The
 * refreshes use the part pointers without a null test, so check_parts() has to pass before the
 * window is enabled.
 */
#include "game/scenes/SettingsWindow.h"

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/SoundPlayer.h"
#include "game/save/Save.h"

namespace jq {

// Level 3 and anything outside 0..3 go to 0: 2 gives 3, 3 gives 0, -1 gives 0.
int SettingsWindow::next_level(int level) { return level >= 0 && level < 3 ? level + 1 : 0; }

void SettingsWindow::check_parts() const {
    constexpr const char* kSelf = "System_Page";
    eng::required(volume_buttons, kSelf, "the sound levels");
    eng::required(voice_buttons, kSelf, "the voice choice");
    eng::required(question_buttons, kSelf, "the question kinds");
    eng::required(music_image, kSelf, "the music level icon");
    eng::required(effect_image, kSelf, "the effect level icon");
}

void SettingsWindow::awake() { check_parts(); }

void SettingsWindow::on_enable() {
    refresh_volume_icons();
    refresh_voice_choice();
    refresh_question_choice();
}

void SettingsWindow::step_volume(VolumeChannel channel) {
    Save& save = services_.save;
    // The level steps from its read value: a stray level reads as 0 and so steps to 1,
    // instead of being stuck where it was.
    save.set_volume_level(channel, next_level(save.volume_level(channel)));
    // Neither call is handed the new level, and the icons read it from the save, so storing comes
    // first.
    sound_.apply_volumes();
    refresh_volume_icons();
    sound_.play_sound_effect("Touch1");
}

void SettingsWindow::choose_voice_actor(int x) {
    services_.save.set_voice_actor(x);
    refresh_voice_choice();
    sound_.play_sound_effect("Touch1");
    // A sample in the chosen voice: 아, the first syllable every player learns.
    sound_.play_voice(x, korean_.romanisation[0][kSilentConsonant]);
}

void SettingsWindow::choose_question_kind(int x) {
    services_.save.set_question_kind(x);
    refresh_question_choice();
    sound_.play_sound_effect("Touch1");
}

void SettingsWindow::refresh_volume_icons() {
    const Save& save = services_.save;
    // Levels read 0..3, so the icon index exists.
    music_image->set_sprite(music_icons[static_cast<size_t>(save.volume_level(VolumeChannel::kMusic))]);
    effect_image->set_sprite(effect_icons[static_cast<size_t>(save.volume_level(VolumeChannel::kSe))]);
}

void SettingsWindow::tint_choices(eng::Node& group, int chosen) {
    // Child i stands for value i - 1: with chosen 2, child 3 turns white and children 1 and 2 take
    // the unchosen tint. A value outside 0..2 lights none.
    for (size_t i = 1; i <= 3 && i < group.child_count(); ++i) {
        eng::Node* option = group.child(i);
        const bool on = static_cast<int>(i) - 1 == chosen;
        if (auto* image = option->get<eng::Image>()) image->set_color(on ? eng::kWhite : unchosen_tint);
        if (auto* button = option->get<eng::Button>()) button->set_interactable(true);
    }
}

void SettingsWindow::refresh_voice_choice() { tint_choices(*voice_buttons, services_.save.voice_actor()); }

void SettingsWindow::refresh_question_choice() {
    tint_choices(*question_buttons, services_.save.question_kind());
}

}  // namespace jq
