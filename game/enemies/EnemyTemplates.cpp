/*
 * Builds the scene objects of the normal enemies and bosses and registers a maker for each with
 * the engine. When a template is asked for, its stored lambda makes a holder node, adds the model
 * with its looks, then the status panel, and last the enemy component, which is handed both. The
 * same battle context and value tables serve all the templates. The status panel builder knows
 * nothing of enemies and can build a hero's panel too.
 */
#include "game/enemies/EnemyTemplates.h"

#include <array>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/combat/StatusBars.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/B0_QueenBee.h"
#include "game/enemies/B1_ZombieKing.h"
#include "game/enemies/B2_Mermaid.h"
#include "game/enemies/B3_Jangseung.h"
#include "game/enemies/B4_SacredTree.h"
#include "game/enemies/B5_Tamamo.h"
#include "game/enemies/E0_SlimeGrass.h"
#include "game/enemies/E10_Zombie.h"
#include "game/enemies/E11_Jangseung.h"
#include "game/enemies/E12_Crab.h"
#include "game/enemies/E13_Mermaid.h"
#include "game/enemies/E14_MermaidFreeze.h"
#include "game/enemies/E1_SlimeFire.h"
#include "game/enemies/E2_SlimeIce.h"
#include "game/enemies/E3_SlimeLight.h"
#include "game/enemies/E4_Bee.h"
#include "game/enemies/E5_PoisonBee.h"
#include "game/enemies/E6_TreeSpirit.h"
#include "game/enemies/E7_Elves.h"
#include "game/enemies/E8_FoxFire.h"
#include "game/enemies/E9_FoxIce.h"
#include "game/presentation/Legibility.h"
#include "game/presentation/Looks.h"

namespace jq {

namespace {

// The position in this list is the counter index: icon i and its number go to StatusCounters as
// entry i. The static_assert further down checks the length but not the order, so a reordering
// here would still compile and put counts under the wrong icons. Each name is also the sprite name
// under Image/UI/, so its spelling has to match the asset.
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

// One enemy object of class T: the model, the status panel, then the enemy made with them.
template <class T>
std::unique_ptr<eng::Node> make_enemy_object(const std::string& name, BattleContext& battle,
                                             const EnemyStats& values, int number, bool boss) {
    auto holder = std::make_unique<eng::Node>(name);
    const float size = boss ? 2.7f : 1.8f;
    eng::Node& model = holder->add_child("Model");
    // Half the size less 0.8 gives y = 0.1 for a normal enemy (1.8) and 0.55 for a boss (2.7).
    // With the picture centred on its node, both sizes stand on the same ground line at -0.8.
    model.set_position({0, size * 0.5f - 0.8f});
    model.set_size({size, size});
    model.add<eng::Image>("Enemy/" + name);
    auto& looks = model.add<eng::Animator>();
    add_enemy_looks(looks);
    // Bosses are tall: their panel stays below the action bar.
    const StatusPanel panel = build_status_panel(*holder, boss ? 1.75f : size - 0.45f, false);
    // The component comes last because its wiring needs the finished panel and looks. The number
    // and the boss flag are assigned after T's constructor has run, so that constructor cannot
    // rely on them.
    T& enemy = holder->add<T>(EnemyWiring{battle, values, panel, looks});
    enemy.number = number;
    enemy.is_boss = boss;
    return holder;
}

template <class T>
void add_enemy(eng::Engine& engine, BattleContext& battle, const EnemyStats& values, const std::string& name,
               int number, bool boss) {
    // The lambda runs later, when the engine makes the template, so it keeps its own copy of the
    // name: the callers pass a literal, and the temporary string made from it is gone by then.
    engine.register_template("Enemy/" + name, [&battle, &values, name, number, boss](eng::Engine&) {
        return make_enemy_object<T>(name, battle, values, number, boss);
    });
}

}  // namespace

// Adds Bars, Buffs and Name in that order, which fixes their child indices 0, 1 and 2. The texts
// start empty, and the returned StatusPanel hands over the parts that are filled in later.
StatusPanel build_status_panel(eng::Node& parent, float height, bool hero) {
    // Laid out in canvas-like units and scaled down into the world.
    eng::Node& panel = parent.add_child("Status");
    panel.set_position({0.0f, height});
    // The bar's 300 units become 1.65 world units (300 x 0.0055). All sizes and positions below
    // are in the unscaled units.
    panel.set_scale(0.0055f);
    const float w = 300.0f;

    eng::Node& bars = panel.add_child("Bars");
    eng::Node& hp = bars.add_child("HP");
    // The frame is 8 units wider and higher than the fill, which leaves a dark border of 4 on
    // every side.
    hp.set_size({w + 8, 30});
    hp.add<eng::Panel>(eng::Color::rgb(0x3B2A4A));
    eng::Node& hp_fill = hp.add_child("Fill");
    hp_fill.set_size({w, 22});
    auto& hp_img = hp_fill.add<eng::Image>("Image/UI/White");
    hp_img.set_fill_method(eng::FillMethod::kHorizontal);
    // The danger line at 35 % of the bar: at or below it the bar turns red.
    eng::Node& danger = hp.add_child("DangerLine");
    // Positions count from the middle of the bar: -150 + 105 = -45. The 35 % is taken of the
    // fill's width, not of the wider frame, so the line agrees with the fill's own edge.
    danger.set_position({-w * 0.5f + w * 0.35f, 0});
    danger.set_size({4, 30});
    danger.add<eng::Panel>(eng::Color::rgb(0xFF394A));
    eng::Node& mp = bars.add_child("MP");
    // The life frame reaches down to -15 and this one, 16 high, begins at -18, so a gap of 3 units
    // stays between them.
    mp.set_position({0, -26});
    mp.set_size({w + 8, 16});
    mp.add<eng::Panel>(eng::Color::rgb(0x3B2A4A));
    eng::Node& mp_fill = mp.add_child("Fill");
    mp_fill.set_size({w, 10});
    auto& mp_img = mp_fill.add<eng::Image>("Image/UI/White");
    mp_img.set_color(eng::Color::rgb(0x6EC6FF));
    mp_img.set_fill_method(eng::FillMethod::kHorizontal);
    eng::Node& hp_text = bars.add_child("HPText");
    auto& hp_label = hp_text.add<eng::Text>("", 24, eng::Color::rgb(0x3B2A4A));
    // The bar's dark border comes close to the digits: a cream stroke keeps them apart.
    outline(hp_label, kCardCream);
    auto& bar_group = bars.add<StatusBars>(hp_img, mp_img, hp_label);
    if (!hero) mp.set_active(true);

    eng::Node& buffs = panel.add_child("Buffs");
    // 22 is half an icon's width, so the first icon's left edge lines up with the left end of the
    // bar. With a step of 46 the icons stand 2 units apart; the seventh is centred at 148 and ends
    // 20 units past the bar's right end.
    buffs.set_position({-w * 0.5f + 22, 48});
    std::array<eng::Node*, StatusCounters::kCount> icons{};
    std::array<eng::Text*, StatusCounters::kCount> numbers{};
    static_assert(kStatusIcons.size() == StatusCounters::kCount);
    for (size_t i = 0; i < kStatusIcons.size(); ++i) {
        eng::Node& icon = picture(buffs, kStatusIcons[i], std::string("Image/UI/") + kStatusIcons[i],
                                  {static_cast<float>(i) * 46.0f, 0}, {44, 44});
        eng::Node& label = icon.add_child("Count");
        label.set_position({14, -14});
        numbers[i] = &outline(label.add<eng::Text>("", 24, eng::kWhite));
        icon.set_active(false);
        icons[i] = &icon;
    }
    auto& counters = buffs.add<StatusCounters>(icons, numbers);

    eng::Node& name = panel.add_child("Name");
    name.set_position({0, 100});
    name.set_size({240, 54});
    name.add<eng::Panel>(eng::Color::rgb(0x241A33, 0.6f));  // a plate behind the name, drawn first
    auto& name_text = name.add<eng::Text>("", 34, eng::kWhite);
    return {panel, bar_group, counters, name_text};
}

// The number has to agree with the digit in the name: the stage table picks enemies by name, while
// the stat formulas go by number. EnemyStats clamps a number outside its table, so a slip here
// would show as wrong stats and not as an error.
void register_enemy_templates(eng::Engine& engine, BattleContext& battle, const EnemyStats& values) {
    add_enemy<E0_SlimeGrass>(engine, battle, values, "Enemy_0", 0, false);
    add_enemy<E1_SlimeFire>(engine, battle, values, "Enemy_1", 1, false);
    add_enemy<E2_SlimeIce>(engine, battle, values, "Enemy_2", 2, false);
    add_enemy<E3_SlimeLight>(engine, battle, values, "Enemy_3", 3, false);
    add_enemy<E4_Bee>(engine, battle, values, "Enemy_4", 4, false);
    add_enemy<E5_PoisonBee>(engine, battle, values, "Enemy_5", 5, false);
    add_enemy<E6_TreeSpirit>(engine, battle, values, "Enemy_6", 6, false);
    add_enemy<E7_Elves>(engine, battle, values, "Enemy_7", 7, false);
    add_enemy<E8_FoxFire>(engine, battle, values, "Enemy_8", 8, false);
    add_enemy<E9_FoxIce>(engine, battle, values, "Enemy_9", 9, false);
    add_enemy<E10_Zombie>(engine, battle, values, "Enemy_10", 10, false);
    add_enemy<E11_Jangseung>(engine, battle, values, "Enemy_11", 11, false);
    add_enemy<E12_Crab>(engine, battle, values, "Enemy_12", 12, false);
    add_enemy<E13_Mermaid>(engine, battle, values, "Enemy_13", 13, false);
    add_enemy<E14_MermaidFreeze>(engine, battle, values, "Enemy_14", 14, false);
    // Boss numbers start again at 0, so the boss flag is what tells Boss_0 from Enemy_0. Row 6 of
    // the boss stats has no template here.
    add_enemy<B0_QueenBee>(engine, battle, values, "Boss_0", 0, true);
    add_enemy<B1_ZombieKing>(engine, battle, values, "Boss_1", 1, true);
    add_enemy<B2_Mermaid>(engine, battle, values, "Boss_2", 2, true);
    add_enemy<B3_Jangseung>(engine, battle, values, "Boss_3", 3, true);
    add_enemy<B4_SacredTree>(engine, battle, values, "Boss_4", 4, true);
    add_enemy<B5_Tamamo>(engine, battle, values, "Boss_5", 5, true);
}

}  // namespace jq
