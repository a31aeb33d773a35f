#include "game/enemies/E10_Zombie.h"

#include "game/combat/Buff_Group.h"

namespace jq {

E10_Zombie::Seq E10_Zombie::Choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E10_Zombie::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E10_Zombie::_NormalAttack() { co_await MeleeAttack("Enemy_10/Attack"); }

eng::Task E10_Zombie::_Skill0() {
    const int A = hit(0.65f);
    const int p = Draw(3, 6);
    co_await SkillOpen("屍毒噴濺", 3, "Skill", 0.0f);
    Character* hero = Hero();
    Sound("Enemy_10/Enemy_10_Skill1");
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    hero->Buff->Posion(hero->Buff->Posion() + p);
    co_await eng::wait(0.15);
    TextOver(*hero, false, "中毒");
    co_await eng::wait(0.15);
    Back();
    co_await eng::wait(1.1);
    SkillClose();
}

}  // namespace jq
