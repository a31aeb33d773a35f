/*
 * Plays a boss's turn without any random draw: action() reads mana and its own attack-up rounds
 * after begin_turn(), and choose() maps them to one sequence. The two skills alternate through
 * that counter, since skill_1 adds the rounds that make choose() turn to skill_0 until they have
 * run out.
 */
#include "game/enemies/B3_Jangseung.h"

#include "game/combat/StatusCounters.h"

namespace jq {

B3_Jangseung::Sequence B3_Jangseung::choose(int mp, int own_attack_up) {
    if (mp < 5) return Sequence::kNormal;
    // With enough mana, 0 attack-up rounds lead to warding and 1 or more to the claws.
    return own_attack_up <= 0 ? Sequence::kSkill1 : Sequence::kSkill0;
}

void B3_Jangseung::action() {
    begin_turn();
    play_sequence(choose(mp(), counters->attack_up()));
}

eng::Task B3_Jangseung::normal_attack() { co_await melee_attack("Enemy_11/Attack"); }

eng::Task B3_Jangseung::skill_0() {
    const int a = attack_damage(1.0f);
    co_await open_skill("黑暗爪擊", 5, "Skill", -1.0f);
    Combatant* hero = target_hero();
    play_sound("Enemy_11/Enemy_11_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    co_await eng::wait(0.2);
    hero->take_plain_hit(a);
    co_await eng::wait(0.2);
    // Silence follows both hits and is added to the rounds already there, so 2 become 8.
    hero->counters->silence(hero->counters->silence() + 6);
    show_status_text(*hero, false, "沉默");
    return_to_rest();
    co_await eng::wait(1.1);
    close_skill();
}

eng::Task B3_Jangseung::skill_1() {
    co_await open_skill("避邪消災", 5, "Skill");
    play_sound("Enemy_11/Enemy_11_Skill2");
    play_effect(1, *this);
    counters->attack_up(counters->attack_up() + 5);
    // Speed-up is not part of the test in choose(), so rounds may be left over here and the 5 are
    // stacked on them.
    counters->speed_up(counters->speed_up() + 5);
    counters->poison(0);
    show_status_text(*this, true, "攻擊上升");
    co_await eng::wait(0.15);
    show_status_text(*this, true, "速度上升");
    co_await eng::wait(0.15);
    show_status_text(*this, true, "淨化中毒");
    co_await eng::wait(1.1);
    close_skill();
}

}  // namespace jq
