/*
 * Plays an enemy's turn: action() calls begin_turn(), choose() decides from mana and silence
 * alone, and play_sequence() runs the attack or the spray.
 */
#include "game/enemies/E10_Zombie.h"

#include "game/combat/StatusCounters.h"

namespace jq {

E10_Zombie::Sequence E10_Zombie::choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E10_Zombie::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E10_Zombie::normal_attack() { co_await melee_attack("Enemy_10/Attack"); }

eng::Task E10_Zombie::skill_0() {
    const int a = attack_damage(0.65f);
    // The upper bound is excluded, so p is 3 to 5; it is added to any poison already on the hero.
    const int p = draw_between(3, 6);
    co_await open_skill("屍毒噴濺", 3, "Skill", 0.0f);
    Combatant* hero = target_hero();
    play_sound("Enemy_10/Enemy_10_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    hero->counters->poison(hero->counters->poison() + p);
    co_await eng::wait(0.15);
    show_status_text(*hero, false, "中毒");
    co_await eng::wait(0.15);
    return_to_rest();
    co_await eng::wait(1.1);
    close_skill();
}

}  // namespace jq
