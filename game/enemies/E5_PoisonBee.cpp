#include "game/enemies/E5_PoisonBee.h"

#include <cmath>

#include "game/combat/Buff_Group.h"

namespace jq {

E5_PoisonBee::Seq E5_PoisonBee::Choose(int mp, bool silenced, int hero_posion) {
    if (hero_posion > 2) return (mp >= 4 && !silenced) ? Seq::Skill1 : Seq::Normal;
    return (mp >= 2 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

int E5_PoisonBee::Burst(int hero_atk, int hero_posion) {
    // 0.3 x 100 in single precision is a little above 30, so 4 rounds give 121.
    const float per_round = static_cast<float>(hero_atk) * 0.3f;
    return static_cast<int>(std::ceil(per_round * static_cast<float>(hero_posion)));
}

void E5_PoisonBee::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), Hero()->Buff->Posion()));
}

eng::Task E5_PoisonBee::_NormalAttack() { co_await MeleeAttack("Enemy_4/Bee_Atk"); }

eng::Task E5_PoisonBee::_Skill0() {
    const int A = hit(0.35f);
    const int p = Draw(3, 7);
    co_await SkillOpen("毒刺攻擊", 2, "Atk", -1.0f);
    Character* hero = Hero();
    PlayEffect(0, *hero);
    Sound("Enemy_4/Bee_Atk");
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.15);
    hero->Buff->Posion(hero->Buff->Posion() + p);
    TextOver(*hero, false, "中毒");
    co_await eng::wait(0.15);
    Back();
    co_await eng::wait(1.0);
    SkillClose();
}

eng::Task E5_PoisonBee::_Skill1() {
    Character* hero = Hero();
    const int D = Burst(hero->ATK, hero->Buff->Posion());
    co_await SkillOpen("毒性爆發", 4, "Skill");
    Sound("Enemy_5/Poison_Explode_A");
    co_await eng::wait(0.15);
    PlayEffect(1, *hero);
    for (int k = 0; k < 6; ++k) {
        hero->DAMAGE_HIT(1);
        co_await eng::wait(0.2);
    }
    co_await eng::wait(0.4);
    hero->POISON_HIT(D);
    Sound("Enemy_5/Poison_Explode_B");
    co_await eng::wait(0.1);
    hero->Buff->Posion(0);
    TextOver(*hero, true, "淨化中毒");
    co_await eng::wait(1.4);
    SkillClose();
}

}  // namespace jq
