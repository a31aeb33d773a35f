#include "game/enemies/E6_TreeSpirit.h"

#include <cmath>

#include "game/combat/Buff_Group.h"

namespace jq {

E6_TreeSpirit::Seq E6_TreeSpirit::Choose(int mp, bool silenced) {
    return (mp >= 4 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E6_TreeSpirit::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E6_TreeSpirit::_NormalAttack() { co_await MeleeAttack("Enemy_6/Attack"); }

eng::Task E6_TreeSpirit::_Skill0() {
    const int C = static_cast<int>(std::ceil(static_cast<float>(MAXHP) * 0.1f));
    co_await SkillOpen("樹皮抵禦", 4, "Skill");
    Sound("Enemy_6/Enemy_6_Skill");
    PlayEffect(0, *this);
    CURE_HIT(C);
    co_await eng::wait(0.2);
    Buff->DefUp(Buff->DefUp() + 3);
    TextOver(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
