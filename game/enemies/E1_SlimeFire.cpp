#include "game/enemies/E1_SlimeFire.h"

#include "game/combat/StatusCounters.h"

namespace jq {

E1_SlimeFire::Seq E1_SlimeFire::choose(int mp, int own_atkup, bool silenced) {
    return (mp >= 2 && own_atkup <= 0 && !silenced) ? Seq::kSkill0 : Seq::kNormal;
}

void E1_SlimeFire::action() {
    begin_turn();
    play(choose(mp(), counters->atk_up(), silenced()));
}

eng::Task E1_SlimeFire::normal_attack() { co_await melee_attack("Enemy_0/Attack"); }

eng::Task E1_SlimeFire::skill_0() {
    co_await skill_open("完全燃燒", 2, "Skill");
    play_sound("Enemy_1/Enemy_1_Skill");
    play_effect(0, *this);
    counters->atk_up(counters->atk_up() + 2);
    counters->def_up(counters->def_up() + 2);
    text_over(*this, true, "攻擊上升");
    co_await eng::wait(0.2);
    text_over(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    skill_close();
}

}  // namespace jq
