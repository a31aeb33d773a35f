#include "game/scenes/TitleScene.h"

#include <array>

#include "engine/core/animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/cover_fit.h"
#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/presentation/Legibility.h"
#include "game/presentation/LocalizedText.h"
#include "game/scenes/SaveNotice.h"
#include "game/scenes/TitleFlow.h"
#include "game/scenes/UiKit.h"

namespace jq {

using eng::Color;
using eng::Node;

void build_title_scene(eng::Engine& engine, Node& root) {
    Node& canvas = root.add_child("Canvas");
    const Services services = Services::of(engine);
    auto& home = canvas.add<TitleFlow>(services);

    // The art is 16:9; drawn a little larger so a wider phone shows more of it, and
    // enlarged further where the window is wider or taller still, so no bars show.
    ui::image(canvas, "Background", "Image/Title/Background", {0, 0}, {2440, 1372}).add<eng::CoverFit>();

    // The six heroes on the forest path, the guide in the middle.
    Node& heroes = canvas.add_child("Heroes");
    heroes.set_position({0, -250});
    const std::array<const char*, 6> names = {"Yelim", "Jaeyeol", "Jieun", "Nora", "Queen", "NineTail"};
    const std::array<float, 6> xs = {-690, -420, -140, 140, 420, 690};
    for (size_t i = 0; i < names.size(); ++i) {
        Node& h = ui::image(heroes, names[i], std::string("Character/") + names[i], {xs[i], 0}, {300, 400});
        auto& anim = h.add<eng::Animator>();
        anim.add_state("Idle", {eng::Look::kIdle, 2.4f, true, "", 1.0f});
        anim.set_default("Idle");
    }

    Node& logo = ui::image(canvas, "Logo", "Image/Title/Logo", {0, 250});
    ui::text(logo, "Name", "Jamo Quest", 76, ui::kPlum, {0, -40});
    outline(ui::text(canvas, "Subtitle", "韓語40音", 56, eng::kWhite, {0, 40}));

    // The stored language, low on the right.
    Node& lang = canvas.add_child("LanguageText");
    lang.set_anchor(eng::AnchorX::kRight, eng::AnchorY::kBottom);
    lang.set_position({-ui::kSideSafe - 150, 80});
    lang.set_size({300, 90});
    lang.add<eng::Panel>(ui::kShade);
    home.language_text = &ui::text(lang, "Label", "", 32, eng::kWhite, {0, 0}, 280);

    // Touch to start: the whole screen is the button.
    Node& touch = canvas.add_child("TouchScenesBtn");
    touch.set_size({4000, 2000});
    auto& start = touch.add<eng::Button>();
    start.set_press_shrink(false);
    start.on_click([&home] { home.enter_lobby(); });
    Node& prompt = touch.add_child("Prompt");
    prompt.set_position({0, -430});
    prompt.set_size({620, 90});
    prompt.add<eng::Panel>(ui::kShade);
    eng::Text& prompt_text = ui::text(prompt, "Label", "", 44, eng::kWhite, {0, 0});
    prompt_text.node().add<LocalizedText>(Localization{{"點擊畫面開始", "Touch to Start"}}, services.save);
    auto& pulse = prompt.add<eng::Animator>();
    pulse.add_state("Pulse", {eng::Look::kPulse, 1.2f, true, "", 1.0f});
    pulse.set_default("Pulse");
    home.touch_to_start = &touch;

    // Loading bar: the plate, the empty bar, the fill and the percentage.
    Node& bar = canvas.add_child("LoadingBar");
    bar.set_position({0, -400});
    bar.set_active(false);
    Node& plate = bar.add_child("Plate");
    plate.set_size({1120, 150});
    plate.add<eng::Panel>(ui::kShade);
    ui::image(bar, "Back", "Image/UI/LoadingBar_Back", {0, -25}, {1000, 40});
    Node& fill = ui::image(bar, "Fill", "Image/UI/LoadingBar_Fill", {0, -25}, {1000, 40});
    fill.get<eng::Image>()->set_fill_method(eng::FillMethod::kHorizontal);
    fill.get<eng::Image>()->set_fill_amount(0);
    home.loading_fill = fill.get<eng::Image>();
    home.loading_text = &ui::text(bar, "Percent", "Loading...0%", 36, eng::kWhite, {0, 35});
    home.loading_bar = &bar;

    Node& music = canvas.add_child("Music");
    auto& source = music.add<eng::AudioSource>();
    source.set_clip("Music/Title");
    source.set_loop(true);
    source.set_streaming(true);
    home.title_music = &source;

    add_save_notice(root);
}

}  // namespace jq
