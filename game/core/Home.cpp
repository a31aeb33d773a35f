#include "game/core/Home.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/Save.h"

namespace jq {

std::string Home::Lang(int language) {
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

int Home::LoadingPercent(float progress) {
    const int ahead = static_cast<int>(std::floor(progress * 100.0f)) + 10;
    return ahead < 100 ? ahead : 100;
}

void Home::start() {
    // The frame loop already runs at 60 frames per second on every backend.
    const Save save(engine());
    if (MusicObject) {
        const int level = save.volume_level(VolumeChannel::kMusic);
        MusicObject->set_mute(level == 3);
        MusicObject->set_volume(_02_MusicControl::MusicVolume(level));
        MusicObject->play();
    }
    if (TouchScenesBtn) TouchScenesBtn->set_active(false);
    // Any stored language picks a label or none; it is never an index.
    if (LanguageText) LanguageText->set_text(Lang(save.language()));
    start_sequence(ShowTouch());
}

eng::Task Home::ShowTouch() {
    co_await eng::wait(kTouchDelay);
    if (TouchScenesBtn) TouchScenesBtn->set_active(true);
}

void Home::Home_Loading() { start_sequence(Enter()); }

void Home::ShowLoading(float progress) {
    if (!LoadingBar) return;
    if (eng::Node* fill = LoadingBar->child(2)) {
        if (auto* image = fill->get<eng::Image>()) image->set_fill_amount(progress + 0.1f);
    }
    if (eng::Node* label = LoadingBar->child(3)) {
        if (auto* text = label->get<eng::Text>())
            text->set_text("Loading..." + std::to_string(loading) + "%");
    }
}

eng::Task Home::Enter() {
    if (TouchScenesBtn) TouchScenesBtn->set_active(false);
    if (LoadingBar) LoadingBar->set_active(true);
    co_await eng::wait(kLoadingDelay);
    if (!engine().has_scene("Lobby")) co_return;

    eng::SceneLoad& load = engine().load_scene_async("Lobby");
    loading = 0;
    ShowLoading(load.progress);
    co_await eng::next_frame();
    // The engine switches to the main scene at the end of the frame the load is done
    // in, which ends this sequence with the title scene.
    while (!load.done) {
        loading = LoadingPercent(load.progress);
        ShowLoading(load.progress);
        co_await eng::next_frame();
    }
}

}  // namespace jq
