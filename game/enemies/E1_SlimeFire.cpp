#include "game/enemies/E1_SlimeFire.h"

#include "game/combat/Buff_Group.h"

namespace jq {

E1_SlimeFire::Seq E1_SlimeFire::Choose(int mp, int own_atkup, bool silenced) {
    return (mp >= 2 && own_atkup <= 0 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E1_SlimeFire::Action() {
    BeginTurn();
    Play(Choose(MP(), Buff->AtkUp(), Silenced()));
}

eng::Task E1_SlimeFire::_NormalAttack() { co_await MeleeAttack("Enemy_0/Attack"); }

eng::Task E1_SlimeFire::_Skill0() {
    co_await SkillOpen("完全燃燒", 2, "Skill");
    Sound("Enemy_1/Enemy_1_Skill");
    PlayEffect(0, *this);
    Buff->AtkUp(Buff->AtkUp() + 2);
    Buff->DefUp(Buff->DefUp() + 2);
    TextOver(*this, true, "攻擊上升");
    co_await eng::wait(0.2);
    TextOver(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
