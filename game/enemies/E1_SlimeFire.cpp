/*
 * Spends its turn on a self-buff when its attack-up has run out and mana allows, and on a melee
 * hit otherwise.
 */
#include "game/enemies/E1_SlimeFire.h"

#include "game/combat/StatusCounters.h"

namespace jq {

E1_SlimeFire::Sequence E1_SlimeFire::choose(int mp, int own_attack_up, bool silenced) {
    return (mp >= 2 && own_attack_up <= 0 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E1_SlimeFire::action() {
    begin_turn();
    play_sequence(choose(mp(), counters->attack_up(), is_silenced()));
}

eng::Task E1_SlimeFire::normal_attack() { co_await melee_attack("Enemy_0/Attack"); }

eng::Task E1_SlimeFire::skill_0() {
    co_await open_skill("完全燃燒", 2, "Skill");
    play_sound("Enemy_1/Enemy_1_Skill");
    play_effect(0, *this);
    // count_down_and_act() lowers this before acting, so from 0 these 2 rounds read 1 on the next
    // turn, which hits harder, and 0 on the one after, when choose() may burn again.
    counters->attack_up(counters->attack_up() + 2);
    counters->defence_up(counters->defence_up() + 2);
    show_status_text(*this, true, "攻擊上升");
    co_await eng::wait(0.2);
    show_status_text(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
