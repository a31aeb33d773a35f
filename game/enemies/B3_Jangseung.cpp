#include "game/enemies/B3_Jangseung.h"

#include "game/combat/Buff_Group.h"

namespace jq {

B3_Jangseung::Seq B3_Jangseung::Choose(int mp, int own_atkup) {
    if (mp < 5) return Seq::Normal;
    return own_atkup <= 0 ? Seq::Skill1 : Seq::Skill0;
}

void B3_Jangseung::Action() {
    BeginTurn();
    Play(Choose(MP(), Buff->AtkUp()));
}

eng::Task B3_Jangseung::_NormalAttack() { co_await MeleeAttack("Enemy_11/Attack"); }

eng::Task B3_Jangseung::_Skill0() {
    const int A = hit(1.0f);
    co_await SkillOpen("黑暗爪擊", 5, "Skill", -1.0f);
    Character* hero = Hero();
    Sound("Enemy_11/Enemy_11_Skill1");
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.2);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.2);
    hero->Buff->Silence(hero->Buff->Silence() + 6);
    TextOver(*hero, false, "沉默");
    Back();
    co_await eng::wait(1.1);
    SkillClose();
}

eng::Task B3_Jangseung::_Skill1() {
    co_await SkillOpen("避邪消災", 5, "Skill");
    Sound("Enemy_11/Enemy_11_Skill2");
    PlayEffect(1, *this);
    Buff->AtkUp(Buff->AtkUp() + 5);
    Buff->SpdUp(Buff->SpdUp() + 5);
    Buff->Posion(0);
    TextOver(*this, true, "攻擊上升");
    co_await eng::wait(0.15);
    TextOver(*this, true, "速度上升");
    co_await eng::wait(0.15);
    TextOver(*this, true, "淨化中毒");
    co_await eng::wait(1.1);
    SkillClose();
}

}  // namespace jq
