/*
 * Plays a boss's turn by fixed priorities instead of draws: action() passes mana, life and its own
 * defence and poison rounds to choose(), which tests them in order. The skills feed back into
 * those tests, as bark guard adds defence rounds and forest breath clears the poison. Normal
 * attack and root bind write out their own frame of log, waits and lunge. Root bind also lowers
 * the party gauge shared through battle_.
 */
#include "game/enemies/B4_SacredTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"

namespace jq {

namespace {
// Shared by the normal attack and root bind, so both lunges go equally far.
constexpr float kRootReach = 0.3f;
}

B4_SacredTree::Sequence B4_SacredTree::choose(int mp, int hp, int max_hp, int own_defence_up,
                                              int own_poison) {
    if (mp < 5) return Sequence::kNormal;
    // Comes before the poison test: at 40 of 100 life without defence rounds it guards even while
    // poisoned. With 8 defence rounds the same life falls through to the poison test.
    if (static_cast<float>(hp) < static_cast<float>(max_hp) * 0.5f && own_defence_up <= 0)
        return Sequence::kSkill1;
    if (own_poison <= 0) return Sequence::kSkill0;
    return Sequence::kSkill2;
}

void B4_SacredTree::action() {
    begin_turn();
    play_sequence(choose(mp(), hp(), max_hp, counters->defence_up(), counters->poison()));
}

eng::Task B4_SacredTree::normal_attack() {
    // The melee frame with the shorter reach.
    log("普通攻擊");
    const int a = attack_damage(1.0f);
    co_await eng::wait(0.7);
    if (animator) animator->play("Atk");
    lunge(kRootReach, 0.25);
    // Matches the 0.25 given to lunge(), so that sound and hit come as the reach ends.
    co_await eng::wait(0.25);
    play_sound("Boss_4/Attack");
    target_hero()->take_plain_hit(a);
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(1.0);
    end_action();
}

eng::Task B4_SacredTree::skill_0() {
    // The frame is written out: the roots' effect plays together with the lunge.
    log("魔根束縛");
    Combatant* hero = target_hero();
    // Half the hero's speed is taken off the gauge, not below 0: gauge 100 and speed 40 give 80.
    // The value is stored only after the hit.
    const float p = std::max(0.0f, battle_.party_gauge() - static_cast<float>(hero->speed) * 0.5f);
    const float u = std::min(0.25f, static_cast<float>(counters->attack_up()));
    const float g = std::min(0.25f, static_cast<float>(hero->counters->defence_up()));
    // Faster heroes are hit harder: speed 40 gives 0.9, so attack 55 without counters makes 49.5,
    // rounded up to 50.
    const float share = static_cast<float>(hero->speed + 50) * 0.01f;
    const int a = static_cast<int>(std::ceil(share * static_cast<float>(attack) * ((u + 1.0f) - g)));
    set_skill_dim(true);
    co_await eng::wait(0.7);
    if (animator) animator->play("Atk");
    change_mana(-5);
    lunge(kRootReach, 0.25);
    play_effect(0, *hero);
    co_await eng::wait(0.25);
    play_sound("Boss_4/Boss_4_Skill1");
    hero->take_plain_hit(a);
    battle_.party_gauge() = p;
    // The marker lies 150 left of the gauge value, so it slides to the same p that was just
    // stored.
    engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::kPosition, {p - 150.0f, 0.0f}, 1.0);
    hero->counters->injured(hero->counters->injured() + 2);
    hero->counters->silence(hero->counters->silence() + 2);
    show_status_text(*hero, false, "重創");
    co_await eng::wait(0.15);
    show_status_text(*hero, false, "沉默");
    co_await eng::wait(0.15);
    return_to_rest();
    co_await eng::wait(1.5);
    close_skill();
}

eng::Task B4_SacredTree::skill_1() {
    const int c = static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.12f));
    co_await open_skill("樹皮抵禦", 5, "Skill");
    play_sound("Boss_4/Boss_4_Skill2");
    play_effect(1, *this);
    heal(c);
    co_await eng::wait(0.25);
    // While these rounds last, choose() cannot pick this skill again.
    counters->defence_up(counters->defence_up() + 8);
    show_status_text(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    close_skill();
}

eng::Task B4_SacredTree::skill_2() {
    // The quarter is rounded up before it is multiplied: attack 50 gives 13, so 3 poison rounds
    // heal 39 a time and 156 in all.
    const int quarter = static_cast<int>(std::ceil(static_cast<float>(attack) * 0.25f));
    const int c = counters->poison() * quarter;
    co_await open_skill("仙境芬多精", 3, "Skill");
    play_sound("Boss_4/Boss_4_Skill4");
    play_effect(2, *this);
    for (int k = 0; k < 4; ++k) {
        heal(c);
        co_await eng::wait(0.9);
    }
    // Cleared after the last heal; c was fixed at the start, so the heals stay equal.
    counters->poison(0);
    show_status_text(*this, true, "淨化中毒");
    co_await eng::wait(1.5);
    close_skill();
}

}  // namespace jq
