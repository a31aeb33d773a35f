/*
 * Plays a boss's turn with a mana check and a single draw: action() calls begin_turn(), then
 * choose(), then play_sequence(). Both skills settle their damage before open_skill() suspends
 * them, and call return_to_rest() before close_skill().
 */
#include "game/enemies/B1_ZombieKing.h"

#include "game/combat/StatusCounters.h"

namespace jq {

B1_ZombieKing::Sequence B1_ZombieKing::choose(int mp, const std::function<int(int, int)>& draw) {
    if (mp < 5) return Sequence::kNormal;
    // The draw is made only once mana suffices; 1 picks the drain and 0 the spray.
    return draw(0, 2) == 1 ? Sequence::kSkill1 : Sequence::kSkill0;
}

void B1_ZombieKing::action() {
    begin_turn();
    play_sequence(choose(mp(), [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task B1_ZombieKing::normal_attack() { co_await melee_attack("Enemy_10/Attack"); }

eng::Task B1_ZombieKing::skill_0() {
    const int a = attack_damage(1.0f);
    // The upper bound is excluded, so p is 5 to 10.
    const int p = draw_between(5, 11);
    co_await open_skill("屍毒噴濺", 4, "Skill", 0.0f);
    Combatant* hero = target_hero();
    play_sound("Enemy_10/Enemy_10_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    // Poison is added to what the hero already has, so 3 rounds and a draw of 7 leave 10.
    hero->counters->poison(hero->counters->poison() + p);
    co_await eng::wait(0.15);
    show_status_text(*hero, false, "中毒");
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(1.1);
    close_skill();
}

eng::Task B1_ZombieKing::skill_1() {
    const int a = attack_damage(1.4f);
    // The drain has no name of its own in the log: it writes the spray's line.
    co_await open_skill("屍毒噴濺", 5, "Skill", 0.0f);
    Combatant* hero = target_hero();
    play_sound("Enemy_10/Enemy_10_Skill2");
    play_effect(1, *hero);
    hero->take_plain_hit(a);
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(0.2);
    // Heals by the computed strike value, not by the life the hero really lost, so a hit larger
    // than the hero's remaining life still heals in full.
    heal(a);
    co_await eng::wait(1.1);
    close_skill();
}

}  // namespace jq
