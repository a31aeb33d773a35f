/*
 * Works in two stages: stings build up poison on the heroes, and once enough has gathered the bee
 * saves mana to turn it into one burst. The heroes' poison counter links the stages, since
 * skill_0() raises it, choose() reads it, and skill_1() spends and clears it. The damage of both
 * skills is computed before their wind-up.
 */
#include "game/enemies/E5_PoisonBee.h"

#include <cmath>

#include "game/combat/StatusCounters.h"

namespace jq {

E5_PoisonBee::Sequence E5_PoisonBee::choose(int mp, bool silenced, int hero_poison) {
    // At 2 or 3 mana this plays the normal attack instead of another sting, so mana can reach the
    // burst's 4.
    if (hero_poison > 2) return (mp >= 4 && !silenced) ? Sequence::kSkill1 : Sequence::kNormal;
    return (mp >= 2 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

int E5_PoisonBee::burst(int hero_attack, int hero_poison) {
    // 0.3 x 100 in single precision is a little above 30, so 4 rounds give 121.
    const float per_round = static_cast<float>(hero_attack) * 0.3f;
    // Rounding once over the whole product matters: 34 attack and 3 rounds give 30.6, so 31, where
    // rounding each round up would give 33.
    return static_cast<int>(std::ceil(per_round * static_cast<float>(hero_poison)));
}

void E5_PoisonBee::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), target_hero()->counters->poison()));
}

eng::Task E5_PoisonBee::normal_attack() { co_await melee_attack("Enemy_4/Bee_Atk"); }

eng::Task E5_PoisonBee::skill_0() {
    const int a = attack_damage(0.35f);
    const int p = draw_between(3, 7);
    co_await open_skill("毒刺攻擊", 2, "Atk", -1.0f);
    Combatant* hero = target_hero();
    play_effect(0, *hero);
    play_sound("Enemy_4/Bee_Atk");
    hero->take_plain_hit(a);
    co_await eng::wait(0.15);
    hero->counters->poison(hero->counters->poison() + p);
    show_status_text(*hero, false, "中毒");
    co_await eng::wait(0.15);
    return_to_rest();
    co_await eng::wait(1.0);
    close_skill();
}

eng::Task E5_PoisonBee::skill_1() {
    Combatant* hero = target_hero();
    const int d = burst(hero->attack, hero->counters->poison());
    co_await open_skill("毒性爆發", 4, "Skill");
    play_sound("Enemy_5/Poison_Explode_A");
    co_await eng::wait(0.15);
    play_effect(1, *hero);
    for (int k = 0; k < 6; ++k) {
        hero->take_plain_hit(1);
        co_await eng::wait(0.2);
    }
    co_await eng::wait(0.4);
    hero->take_poison(d);
    play_sound("Enemy_5/Poison_Explode_B");
    co_await eng::wait(0.1);
    hero->counters->poison(0);
    show_status_text(*hero, true, "淨化中毒");
    co_await eng::wait(1.4);
    close_skill();
}

}  // namespace jq
