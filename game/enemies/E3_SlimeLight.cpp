/*
 * Gains mana, then runs the shared melee attack or a single heavier hit at the end of a lunge.
 */
#include "game/enemies/E3_SlimeLight.h"

namespace jq {

E3_SlimeLight::Sequence E3_SlimeLight::choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E3_SlimeLight::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E3_SlimeLight::normal_attack() { co_await melee_attack("Enemy_0/Attack"); }

eng::Task E3_SlimeLight::skill_0() {
    // Rounded up once: 33 attack without buffs gives 39.6, so 40.
    const int a = attack_damage(1.2f);
    co_await open_skill("雷霆萬鈞", 3, "Atk", -1.0f);
    Combatant* hero = target_hero();
    hero->take_plain_hit(a);
    play_sound("Enemy_0/Attack");
    play_sound("Enemy_3/Enemy_3_Skill");
    play_effect(0, *hero);
    co_await eng::wait(0.3);
    // open_skill() was given a lunge, so the model must be sent back before the turn closes.
    return_to_rest();
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
