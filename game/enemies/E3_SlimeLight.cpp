#include "game/enemies/E3_SlimeLight.h"

namespace jq {

E3_SlimeLight::Seq E3_SlimeLight::Choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E3_SlimeLight::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E3_SlimeLight::_NormalAttack() { co_await MeleeAttack("Enemy_0/Attack"); }

eng::Task E3_SlimeLight::_Skill0() {
    const int A = hit(1.2f);
    co_await SkillOpen("雷霆萬鈞", 3, "Atk", -1.0f);
    Character* hero = Hero();
    hero->DAMAGE_HIT(A);
    Sound("Enemy_0/Attack");
    Sound("Enemy_3/Enemy_3_Skill");
    PlayEffect(0, *hero);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
