#include "game/enemies/E8_FoxFire.h"

#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/UIShake.h"

namespace jq {

E8_FoxFire::Seq E8_FoxFire::Choose(int mp, bool silenced, int hp, int maxhp, int own_spdup,
                                   const std::function<int(int, int)>& draw) {
    const bool low = static_cast<float>(hp) < static_cast<float>(maxhp) * 0.5f && own_spdup <= 0;
    if (mp < 3 || silenced) return Seq::Normal;
    const int d = draw(0, 2);
    return (d == 1 || low) ? Seq::Skill1 : Seq::Skill0;
}

void E8_FoxFire::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), HP(), MAXHP, Buff->SpdUp(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task E8_FoxFire::_NormalAttack() { co_await MeleeAttack("Enemy_8/Attack"); }

eng::Task E8_FoxFire::_Skill0() {
    const int A = hit(0.5f);
    const bool injure = Draw(0, 2) == 0;
    co_await SkillOpen("狐火噴射", 3, "Skill");
    Character* hero = Hero();
    Sound("Enemy_8/Enemy_8_Skill1");
    PlayEffect(0, *hero);
    if (injure) {
        hero->Buff->Injured(hero->Buff->Injured() + 3);
        PlayEffect(2, *hero);
        TextOver(*hero, false, "重創");
    }
    co_await eng::wait(0.25);
    co_await Strikes("Enemy_8/Enemy_8_Boom", A, 4, 0.25, 1.0);
    SkillClose();
}

eng::Task E8_FoxFire::_Skill1() {
    co_await SkillOpen("爆燃的覺醒", 3, "Atk");
    battle_.shake().HitShake_Cri();
    Sound("Enemy_8/Enemy_8_Skill2");
    PlayEffect(1, *this);
    Buff->AtkUp(Buff->AtkUp() + 5);
    TextOver(*this, true, "攻擊上升");
    co_await eng::wait(0.15);
    Buff->SpdUp(Buff->SpdUp() + 5);
    TextOver(*this, true, "速度上升");
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
