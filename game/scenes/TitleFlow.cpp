#include "game/scenes/TitleFlow.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/presentation/SoundPlayer.h"
#include "game/save/Save.h"

namespace jq {

std::string TitleFlow::language_name(int language) {
    switch (language) {
        case 0:
            return "繁體中文";
        case 1:
            return "English\n<size=15><color=#DB5437>(Bata)</color></size>";
        case 2:
            return "日本語";
        default:
            return "";
    }
}

int TitleFlow::loading_percent(float progress) {
    const int ahead = static_cast<int>(std::floor(progress * 100.0f)) + 10;
    return ahead < 100 ? ahead : 100;
}

void TitleFlow::awake() {
    constexpr const char* kSelf = "Canvas";
    eng::required(title_music, kSelf, "the title music");
    eng::required(touch_to_start, kSelf, "the touch-to-start control");
    eng::required(loading_bar, kSelf, "the loading bar");
    eng::required(loading_fill, kSelf, "the loading bar's fill");
    eng::required(loading_text, kSelf, "the loading percentage");
    eng::required(language_text, kSelf, "the language label");
}

void TitleFlow::start() {
    // The frame loop already runs at 60 frames per second on every backend.
    const Save& save = services_.save;
    const int level = save.volume_level(VolumeChannel::kMusic);
    title_music->set_mute(level == 3);
    title_music->set_volume(SoundPlayer::music_volume(level));
    title_music->play();
    touch_to_start->set_active(false);
    // Any stored language picks a label or none; it is never an index.
    language_text->set_text(language_name(save.language()));
    start_sequence(show_touch());
}

eng::Task TitleFlow::show_touch() {
    co_await eng::wait(kTouchDelay);
    touch_to_start->set_active(true);
}

void TitleFlow::enter_lobby() { start_sequence(enter()); }

void TitleFlow::show_loading(float progress) {
    loading_fill->set_fill_amount(progress + 0.1f);
    loading_text->set_text("Loading..." + std::to_string(loading) + "%");
}

eng::Task TitleFlow::enter() {
    touch_to_start->set_active(false);
    loading_bar->set_active(true);
    co_await eng::wait(kLoadingDelay);
    if (!engine().has_scene("Lobby")) co_return;

    eng::SceneLoad& load = engine().load_scene_async("Lobby");
    loading = 0;
    show_loading(load.progress);
    co_await eng::next_frame();
    // The engine switches to the main scene at the end of the frame the load is done
    // in, which ends this sequence with the title scene.
    while (!load.done) {
        loading = loading_percent(load.progress);
        show_loading(load.progress);
        co_await eng::next_frame();
    }
}

}  // namespace jq
