/*
 * Builds the start screen and handles its one button. A press plays a touch sound, adds to the
 * saved press count and writes a log line. The button's node carries the image, the button, the
 * audio source and the StartScreen, which finds the source on its own node when it wakes.
 */
#include "game/scenes/StartScreen.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/save/Save.h"

namespace jq {

using eng::Color;
using eng::Node;

void StartScreen::awake() { sound_ = node().get<eng::AudioSource>(); }

void StartScreen::OnPress() {
    // Without an audio source the press is silent but still counted and logged.
    if (sound_) sound_->play_one_shot("SE/Touch");
    Save(engine()).count_start_press();
    engine().log().line("按下開始畫面的按鈕");
}

void build_start_scene(eng::Engine&, Node& root) {
    Node& canvas = root.add_child("Canvas");
    Node& bg = canvas.add_child("Background");
    bg.set_size({3000, 1400});
    bg.add<eng::Panel>(Color::rgb(0x2B6CB0));

    Node& picture = canvas.add_child("Picture");
    picture.set_position({0, 250});
    picture.add<eng::Image>("Image/AppIcon").set_native_size();

    Node& title = canvas.add_child("Title");
    title.set_position({0, 40});
    title.add<eng::Text>("Jamo Quest", 120, Color::rgb(0xFFD65A));

    Node& line = canvas.add_child("Subtitle");
    line.set_position({0, -70});
    line.add<eng::Text>("韓語40音", 64, eng::kWhite);

    Node& syl = canvas.add_child("Syllables");
    syl.set_position({0, -180});
    syl.add<eng::Text>(
        "<size=96><color=#FF7A6B>가</color></size> <color=#6EC6FF>나</color> "
        "<size=96>다</size> <color=#7BD66F>의</color>",
        64, eng::kWhite);

    Node& button = canvas.add_child("PlayButton");
    button.set_position({0, -330});
    button.set_size({320, 120});
    button.add<eng::Image>("Image/UI/Button");
    auto& b = button.add<eng::Button>();
    Node& label = button.add_child("Label");
    label.add<eng::Text>("播放聲音", 44, Color::rgb(0x3B2A4A));
    // Added before StartScreen, so the source is already on the node whenever awake() looks for
    // it.
    button.add<eng::AudioSource>();
    auto& screen = button.add<StartScreen>();
    b.on_click([&screen] { screen.OnPress(); });
}

}  // namespace jq
