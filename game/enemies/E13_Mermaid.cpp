#include "game/enemies/E13_Mermaid.h"

#include "game/combat/Buff_Group.h"

namespace jq {

E13_Mermaid::Seq E13_Mermaid::Choose(int mp, bool silenced, int own_spdup,
                                     const std::function<int(int, int)>& draw) {
    if (mp < 3 || silenced) return Seq::Normal;
    const int d = draw(0, 2);
    return (own_spdup > 0 || d == 1) ? Seq::Skill0 : Seq::Skill1;
}

void E13_Mermaid::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), Buff->SpdUp(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task E13_Mermaid::_NormalAttack() { co_await RangedAttack(1.0); }

eng::Task E13_Mermaid::_Skill0() {
    const int A = hit(1.5f);
    co_await SkillOpen("巫術：水", 3, "Skill");
    Character* hero = Hero();
    Sound("Jieun/Jieun_Skill_3");
    PlayEffect(1, *hero);
    hero->DAMAGE_HIT(A);
    if (hero->Buff->SpdUp() > 0) {
        co_await eng::wait(0.15);
        hero->Buff->SpdUp(0);
        TextOver(*hero, false, "速度下降");
    }
    co_await eng::wait(1.3);
    SkillClose();
}

eng::Task E13_Mermaid::_Skill1() {
    co_await SkillOpen("衝浪", 3, "Skill");
    Sound("Enemy_13/Enemy_13_Skill2");
    PlayEffect(2, *this);
    Buff->SpdUp(Buff->SpdUp() + 5);
    TextOver(*this, true, "速度上升");
    co_await eng::wait(1.3);
    SkillClose();
}

}  // namespace jq
