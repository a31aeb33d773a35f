/*
 * Moves the hero party between its campfire and the battle, and keeps the fighting values of the
 * hero in front. On enabling, the party goes to camp after a short wait; prepare_for_battle then
 * puts out the fire, brings the save's leader forward and fills the life pool. The shared state is
 * now_hero_: active_hero sets it, and battle_walk and perform_skill use it to pick the figure that
 * acts. Stats are loaded in a separate step, so a caller of active_hero must also call
 * load_hero_stats, as change_hero does.
 */
#include "game/battle/Party.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"
#include "game/skills/HeroSkills.h"

namespace jq {

// Later methods follow these pointers without a null test, so on_enable runs this before it starts
// the rest sequence.
void Party::check_wiring() {
    eng::required(hero_skills, "Party", "the hero actions (HeroSkills)");
    eng::required(marker_face, "Party", "the gauge marker's face");
    for (HeroFigure* hero : hero_figures) eng::required(hero, "Party", "a hero figure");
    for (eng::Node* button : skill_buttons) eng::required(button, "Party", "a hero-skill button");
}

void Party::on_enable() {
    check_wiring();
    start_sequence(rest_later());
}

eng::Task Party::rest_later() {
    co_await eng::wait(0.2);
    return_to_camp();
}

void Party::return_to_camp() {
    // The party may come back from its own turn (a retreat), enlarged by its step
    // forward and still running: it rests at its own size and place.
    engine().tweens().cancel(node());
    node().set_scale(1.0f);
    node().set_position({-1.7f, 0.0f});
    campfire.set_active(true);
    const Save& save = game_.save;
    for (size_t i = 0; i < hero_figures.size(); ++i) {
        eng::Node& fig = hero_figures[i]->node();
        // A hero sent away by active_hero may still be sliding to x = -10; that tween would go on
        // moving the figure after it is put at its rest place.
        engine().tweens().cancel(fig);
        // Locked heroes shrink to nothing.
        const float unlocked = save.hero_unlocked(static_cast<int>(i)) ? 1.0f : 0.0f;
        fig.set_position(rest_positions[i]);
        fig.set_scale(rest_scales[i] * unlocked);
        hero_figures[i]->pose(true);
        hero_figures[i]->play_animation("Rest");
    }
}

void Party::prepare_for_battle() {
    campfire.set_active(false);
    clear_counters();
    const int a = game_.save.leader();
    active_hero(a);
    load_hero_stats(a);
    if (a == to_int(TargetHero::kJieun)) game_.reports().report(DailyMission::kJieunLeads, 1);
    reset_life_and_mana();
    load_hero_stats(active_hero());
}

void Party::reset_life_and_mana() {
    max_hp = game_.hero_values.party_max_life(game_.save.level());
    hp(max_hp);
    mp(0);
    game_.log.line("玩家最大生命=" + std::to_string(max_hp));
    refresh_life_bar();
}

// Replaces the stats with those of hero x at the save's level but leaves life and mana alone, so a
// hero change in battle keeps both pools as they stand.
void Party::load_hero_stats(int x) {
    const int lv = game_.save.level();
    const auto v = game_.hero_values.battle_values(x, lv);
    vitality = v.vitality;
    attack = v.attack;
    speed = v.speed;
    critical_rate = v.critical_rate;
    mana_regen = 2;
    game_.log.line("角色" + std::to_string(x) + ",體" + std::to_string(v.vitality) + ",攻" +
                   std::to_string(v.attack) + ",速" + std::to_string(v.speed) + ",暴" +
                   std::to_string(v.critical_rate));
}

void Party::active_hero(int h) {
    h = std::clamp(h, 0, 5);
    now_hero_ = h;
    for (size_t i = 0; i < hero_figures.size(); ++i) {
        eng::Node& fig = hero_figures[i]->node();
        hero_figures[i]->pose(false);
        if (static_cast<int>(i) == h) {
            // This hero may still be walking off from an earlier change; without the cancel the
            // tween would pull it away from the front again.
            engine().tweens().cancel(fig);
            fig.set_scale({1, 1});
            hero_figures[i]->play_animation("Jump");
            fig.set_position({0, 0});
        } else {
            fig.set_scale({-1, 1});
            hero_figures[i]->play_animation("Walk");
            // The others walk left in 0.6 seconds, each at its own height; the negative x scale
            // mirrors them for the walk.
            engine().tweens().to(fig, eng::Tweens::Target::kPosition, {-10.0f, fig.position().y}, 0.6);
        }
    }
    const int col = game_.save.text_column();
    name_label->set_text(game_.texts.hero_introduction[0][static_cast<size_t>(h)][static_cast<size_t>(col)]);
    animator = hero_figures[static_cast<size_t>(h)]->animator;
    for (int s = 1; s <= 3; ++s) {
        // Skills count from 1 in the sprite path and the mana cost lookup but from 0 in the
        // arrays, so skill 3 sits at index 2.
        eng::Node* b = skill_buttons[static_cast<size_t>(s - 1)];
        if (auto* icon = b->get<eng::Image>())
            icon->set_sprite("Skill/" + std::to_string(h) + "/Skill_" + std::to_string(s));
        if (eng::Node* name = b->find("Name"); name) {
            if (auto* t = name->get<eng::Text>())
                t->set_text(game_.texts.skill_names[static_cast<size_t>(h)][static_cast<size_t>(s - 1)]
                                                   [static_cast<size_t>(col)]);
        }
        if (eng::Node* cost = b->find("Cost"); cost) {
            if (auto* t = cost->get<eng::Text>())
                t->set_text(std::to_string(game_.hero_values.mana_cost(h, s)));
        }
    }
    marker_face->set_sprite("Face/Char_" + std::to_string(h));
    game_.follow_hero(h);
}

void Party::change_hero(int x) {
    active_hero(x);
    load_hero_stats(x);
}

eng::Task Party::battle_walk() {
    // The figure is held across the wait, so the hero that started the walk is the one set to
    // idle, even if now_hero_ changes meanwhile.
    HeroFigure* fig = hero_figures[static_cast<size_t>(now_hero_)];
    fig->play_animation("Walk");
    fig->node().set_position({0, 0});
    co_await eng::wait(1.5);
    fig->play_animation("Idle");
}

void Party::gain_turn_mana() {
    int gain = mana_regen;
    const Save& save = game_.save;
    // Jieun's leader bonus: one more mana point now and then when the party has none.
    if (mp() == 0 && save.leader() == to_int(TargetHero::kJieun) && save.tutorial_done()) {
        // The chance grows by one point per level and stops at 50: level 10 gives 35, level 25 and
        // above give 50. A roll below it raises the usual gain from 2 to 3.
        const int chance = std::min(50, save.level() + 25);
        game_.log.line("智恩觸發隊長，發動機率=" + std::to_string(chance));
        const int r = game_.random.range(0, 100);
        if (r < chance) {
            BattleEffects::play_at(battle_.effects().hero_particles(to_int(TargetHero::kJieun), 3),
                                   local_position());
            game_.sound.play_sound_effect("ManaUp");
            gain += 1;
        }
    }
    change_mana(gain);
    const eng::Vec2 p = local_position();
    game_.floating_text.show_number({p.x, p.y + 0.8f}, FloatingTextKind::kMana, gain);
}

void Party::perform_skill(int skill_type, float magnification) {
    // The skill object works with the figure, attack and critical rate handed over here, so they
    // must be set before perform is called.
    hero_skills->acting_figure = hero_figures[static_cast<size_t>(now_hero_)];
    hero_skills->attack = attack;
    hero_skills->critical_rate = critical_rate;
    game_.log.line("攻擊力=" + std::to_string(attack) + ",暴擊率=" + std::to_string(critical_rate));
    hero_skills->perform(now_hero_, skill_type, magnification);
}

}  // namespace jq
