#include "game/enemies/E11_Jangseung.h"

#include "game/combat/Buff_Group.h"

namespace jq {

E11_Jangseung::Seq E11_Jangseung::Choose(int mp, bool silenced) {
    return (mp >= 4 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E11_Jangseung::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E11_Jangseung::_NormalAttack() { co_await MeleeAttack("Enemy_11/Attack"); }

eng::Task E11_Jangseung::_Skill0() {
    const int A = hit(1.0f);
    co_await SkillOpen("黑暗爪擊", 4, "Skill", -1.0f);
    Character* hero = Hero();
    Sound("Enemy_11/Enemy_11_Skill1");
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.2);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.2);
    hero->Buff->Silence(hero->Buff->Silence() + 2);
    TextOver(*hero, false, "沉默");
    Back();
    co_await eng::wait(1.1);
    SkillClose();
}

}  // namespace jq
