#include "game/enemies/E4_Bee.h"

namespace jq {

E4_Bee::Seq E4_Bee::Choose(int mp, bool silenced) {
    return (mp >= 2 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

void E4_Bee::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E4_Bee::_NormalAttack() { co_await MeleeAttack("Enemy_4/Bee_Atk"); }

eng::Task E4_Bee::_Skill0() {
    const int A = hit(0.65f);
    co_await SkillOpen("連刺攻擊", 2, "Atk", -1.0f);
    Character* hero = Hero();
    PlayEffect(0, *hero);
    for (int k = 0; k < 2; ++k) {
        Sound("Enemy_4/Bee_Atk");
        hero->DAMAGE_HIT(A);
        co_await eng::wait(0.15);
    }
    Back();
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
