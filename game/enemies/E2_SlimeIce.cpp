/*
 * Alternates, as mana allows, between a melee hit and a skill that both hurts the heroes and sets
 * back their gauge.
 */
#include "game/enemies/E2_SlimeIce.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"

namespace jq {

E2_SlimeIce::Sequence E2_SlimeIce::choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

float E2_SlimeIce::gauge_after_frost(float open_hero_commands) {
    return std::max(0.0f, open_hero_commands - 50.0f);
}

void E2_SlimeIce::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E2_SlimeIce::normal_attack() { co_await melee_attack("Enemy_0/Attack"); }

eng::Task E2_SlimeIce::skill_0() {
    const int a = attack_damage(1.0f);
    // Worked out from the gauge before the wind-up and stored after the hit: 80 becomes 30, and 30
    // stops at 0.
    const float p = gauge_after_frost(battle_.party_gauge());
    co_await open_skill("冰霜衝擊", 3, "Atk", -1.0f);
    play_sound("Enemy_0/Attack");
    play_sound("Enemy_2/Enemy_2_Skill");
    Combatant* hero = target_hero();
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    battle_.party_gauge() = p;
    // The gauge jumps at once while its marker slides to x = p - 150, so a gauge of 30 puts it at
    // -120.
    engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::kPosition, {p - 150.0f, 0.0f}, 0.3);
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
