#include "game/enemies/E0_SlimeGrass.h"

#include <cmath>

namespace jq {

void E0_SlimeGrass::Action() {
    BeginTurn();
    Play(MP() >= 3 && !Silenced() ? Seq::Skill0 : Seq::Normal);
}

eng::Task E0_SlimeGrass::_NormalAttack() { co_await MeleeAttack("Enemy_0/Attack"); }

eng::Task E0_SlimeGrass::_Skill0() {
    const int C = static_cast<int>(std::ceil(static_cast<float>(MAXHP) * 0.15f));
    co_await SkillOpen("光合作用", 3, "Skill");
    Sound("Enemy_0/Enemy_0_Skill");
    PlayEffect(0, *this);
    CURE_HIT(C);
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
