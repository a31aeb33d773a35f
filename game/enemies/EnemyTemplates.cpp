#include "game/enemies/EnemyTemplates.h"

#include <array>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/Bar_Group.h"
#include "game/battle/Buff_Group.h"
#include "game/enemies/E0_SlimeGrass.h"
#include "game/presentation/Looks.h"

namespace jq {

namespace {

constexpr std::array<const char*, 7> kStatusIcons = {"Status_NineTails", "Status_AtkUp",   "Status_DefUp",
                                                     "Status_SpdUp",     "Status_Silence", "Status_Injured",
                                                     "Status_Posion"};

eng::Node& picture(eng::Node& parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                   eng::Vec2 size) {
    eng::Node& n = parent.add_child(name);
    n.set_position(pos);
    n.set_size(size);
    n.add<eng::Image>(sprite);
    return n;
}

template <class T>
void add_enemy(eng::Engine& engine, const std::string& name, int number, bool boss) {
    engine.register_template("Enemy/" + name, [name, number, boss](eng::Engine&) {
        auto holder = std::make_unique<eng::Node>(name);
        T& enemy = holder->add<T>();
        return make_enemy_object(name, std::move(holder), enemy, number, boss);
    });
}

}  // namespace

eng::Node& build_status_panel(eng::Node& parent, float height, bool hero) {
    // Laid out in canvas-like units and scaled down into the world.
    eng::Node& panel = parent.add_child("Status");
    panel.set_position({0.0f, height});
    panel.set_scale(0.0055f);
    const float w = 300.0f;

    eng::Node& bars = panel.add_child("Bars");
    eng::Node& hp = bars.add_child("HP");
    hp.set_size({w + 8, 30});
    hp.add<eng::Panel>(eng::Color::rgb(0x3B2A4A));
    eng::Node& hp_fill = hp.add_child("Fill");
    hp_fill.set_size({w, 22});
    auto& hp_img = hp_fill.add<eng::Image>("Image/UI/White");
    hp_img.set_fill_method(eng::FillMethod::Horizontal);
    // The danger line at 35 % of the bar: at or below it the bar turns red.
    eng::Node& danger = hp.add_child("DangerLine");
    danger.set_position({-w * 0.5f + w * 0.35f, 0});
    danger.set_size({4, 30});
    danger.add<eng::Panel>(eng::Color::rgb(0xFF394A));
    eng::Node& mp = bars.add_child("MP");
    mp.set_position({0, -26});
    mp.set_size({w + 8, 16});
    mp.add<eng::Panel>(eng::Color::rgb(0x3B2A4A));
    eng::Node& mp_fill = mp.add_child("Fill");
    mp_fill.set_size({w, 10});
    auto& mp_img = mp_fill.add<eng::Image>("Image/UI/White");
    mp_img.set_color(eng::Color::rgb(0x6EC6FF));
    mp_img.set_fill_method(eng::FillMethod::Horizontal);
    eng::Node& hp_text = bars.add_child("HPText");
    hp_text.add<eng::Text>("", 24, eng::Color::rgb(0x3B2A4A));
    bars.add<Bar_Group>();
    if (!hero) mp.set_active(true);

    eng::Node& buffs = panel.add_child("Buffs");
    buffs.set_position({-w * 0.5f + 22, 48});
    for (size_t i = 0; i < kStatusIcons.size(); ++i) {
        eng::Node& icon = picture(buffs, kStatusIcons[i], std::string("Image/UI/") + kStatusIcons[i],
                                  {static_cast<float>(i) * 46.0f, 0}, {44, 44});
        eng::Node& label = icon.add_child("Count");
        label.set_position({14, -14});
        label.add<eng::Text>("", 24, eng::kWhite);
        icon.set_active(false);
    }
    buffs.add<Buff_Group>();

    eng::Node& name = panel.add_child("Name");
    name.set_position({0, 100});
    name.set_size({240, 54});
    name.add<eng::Panel>(eng::Color::rgb(0x241A33, 0.6f));  // a plate behind the name, drawn first
    name.add<eng::Text>("", 34, eng::kWhite);
    return panel;
}

std::unique_ptr<eng::Node> make_enemy_object(const std::string& name, std::unique_ptr<eng::Node> holder, Enemy& enemy,
                                             int number, bool boss) {
    enemy.Number = number;
    enemy.isBoss = boss;
    const float size = boss ? 2.7f : 1.8f;
    eng::Node& model = holder->add_child("Model");
    model.set_position({0, size * 0.5f - 0.8f});
    model.set_size({size, size});
    model.add<eng::Image>("Enemy/" + name);
    add_enemy_looks(model.add<eng::Animator>());
    build_status_panel(*holder, size - 0.45f, false);
    return holder;
}

void register_enemy_templates(eng::Engine& engine) { add_enemy<E0_SlimeGrass>(engine, "Enemy_0", 0, false); }

}  // namespace jq
