#include "game/enemies/E6_TreeSpirit.h"

#include <cmath>

#include "game/combat/StatusCounters.h"

namespace jq {

E6_TreeSpirit::Seq E6_TreeSpirit::choose(int mp, bool silenced) {
    return (mp >= 4 && !silenced) ? Seq::kSkill0 : Seq::kNormal;
}

void E6_TreeSpirit::action() {
    begin_turn();
    play(choose(mp(), silenced()));
}

eng::Task E6_TreeSpirit::normal_attack() { co_await melee_attack("Enemy_6/Attack"); }

eng::Task E6_TreeSpirit::skill_0() {
    const int c = static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.1f));
    co_await skill_open("樹皮抵禦", 4, "Skill");
    play_sound("Enemy_6/Enemy_6_Skill");
    play_effect(0, *this);
    heal(c);
    co_await eng::wait(0.2);
    counters->defence_up(counters->defence_up() + 3);
    text_over(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    skill_close();
}

}  // namespace jq
