/*
 * Plays an enemy's turn: choose() is a plain rule on mana and silence, which action() evaluates
 * after begin_turn() and hands to play_sequence().
 */
#include "game/enemies/E11_Jangseung.h"

#include "game/combat/StatusCounters.h"

namespace jq {

E11_Jangseung::Sequence E11_Jangseung::choose(int mp, bool silenced) {
    return (mp >= 4 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E11_Jangseung::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E11_Jangseung::normal_attack() { co_await melee_attack("Enemy_11/Attack"); }

eng::Task E11_Jangseung::skill_0() {
    // One value serves both claws, so a counter that changes between the hits does not alter the
    // second.
    const int a = attack_damage(1.0f);
    co_await open_skill("黑暗爪擊", 4, "Skill", -1.0f);
    Combatant* hero = target_hero();
    play_sound("Enemy_11/Enemy_11_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    co_await eng::wait(0.2);
    hero->take_plain_hit(a);
    co_await eng::wait(0.2);
    // Stacks on existing silence: 1 round becomes 3.
    hero->counters->silence(hero->counters->silence() + 2);
    show_status_text(*hero, false, "沉默");
    return_to_rest();
    co_await eng::wait(1.1);
    close_skill();
}

}  // namespace jq
