/*
 * Gains mana, then plays a melee attack or a skill that heals and shields itself without touching
 * the heroes.
 */
#include "game/enemies/E6_TreeSpirit.h"

#include <cmath>

#include "game/combat/StatusCounters.h"

namespace jq {

E6_TreeSpirit::Sequence E6_TreeSpirit::choose(int mp, bool silenced) {
    // Neither life nor defence rounds are looked at, so the guard can be played at full life.
    return (mp >= 4 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E6_TreeSpirit::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E6_TreeSpirit::normal_attack() { co_await melee_attack("Enemy_6/Attack"); }

eng::Task E6_TreeSpirit::skill_0() {
    // A share of full life, not of what is lost, rounded up: 95 gives 9.5, so 10.
    const int c = static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.1f));
    co_await open_skill("樹皮抵禦", 4, "Skill");
    play_sound("Enemy_6/Enemy_6_Skill");
    play_effect(0, *this);
    heal(c);
    co_await eng::wait(0.2);
    counters->defence_up(counters->defence_up() + 3);
    show_status_text(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
