/*
 * Plays a small enemy's turn: action() picks the self-heal when mana and silence allow it, else
 * the melee attack, and play_sequence() runs it.
 */
#include "game/enemies/E0_SlimeGrass.h"

#include <cmath>

namespace jq {

void E0_SlimeGrass::action() {
    begin_turn();
    play_sequence(mp() >= 3 && !is_silenced() ? Sequence::kSkill0 : Sequence::kNormal);
}

eng::Task E0_SlimeGrass::normal_attack() { co_await melee_attack("Enemy_0/Attack"); }

eng::Task E0_SlimeGrass::skill_0() {
    // Rounded up, so 50 life gives 7.5 and heals 8.
    const int c = static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.15f));
    co_await open_skill("光合作用", 3, "Skill");
    play_sound("Enemy_0/Enemy_0_Skill");
    play_effect(0, *this);
    heal(c);
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
