/*
 * Gains mana, then plays the shared melee attack or two quick stings from one lunge.
 */
#include "game/enemies/E4_Bee.h"

namespace jq {

E4_Bee::Sequence E4_Bee::choose(int mp, bool silenced) {
    return (mp >= 2 && !silenced) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E4_Bee::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced()));
}

eng::Task E4_Bee::normal_attack() { co_await melee_attack("Enemy_4/Bee_Atk"); }

eng::Task E4_Bee::skill_0() {
    const int a = attack_damage(0.65f);
    co_await open_skill("連刺攻擊", 2, "Atk", -1.0f);
    Combatant* hero = target_hero();
    play_effect(0, *hero);
    for (int k = 0; k < 2; ++k) {
        play_sound("Enemy_4/Bee_Atk");
        // Both stings use the value rounded up beforehand: 30 attack gives 19.5, so 20 twice, 40
        // rather than the 39 of one 1.3 x hit.
        hero->take_plain_hit(a);
        co_await eng::wait(0.15);
    }
    return_to_rest();
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
