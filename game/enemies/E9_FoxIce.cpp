#include "game/enemies/E9_FoxIce.h"

#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/UIShake.h"
#include "game/enemies/E8_FoxFire.h"

namespace jq {

E9_FoxIce::Seq E9_FoxIce::Choose(int mp, bool silenced, int hp, int maxhp, int own_spdup,
                                 const std::function<int(int, int)>& draw) {
    return static_cast<Seq>(E8_FoxFire::Choose(mp, silenced, hp, maxhp, own_spdup, draw));
}

void E9_FoxIce::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), HP(), MAXHP, Buff->SpdUp(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task E9_FoxIce::_NormalAttack() { co_await MeleeAttack("Enemy_8/Attack"); }

eng::Task E9_FoxIce::_Skill0() {
    const int A = hit(0.65f);
    const bool silence = Draw(0, 2) == 0;
    co_await SkillOpen("霜雷呼喚", 3, "Skill");
    Character* hero = Hero();
    if (silence) {
        hero->Buff->Silence(hero->Buff->Silence() + 3);
        PlayEffect(2, *hero);
        TextOver(*hero, false, "沉默");
    }
    Sound("Enemy_9/Enemy_9_Skill1");
    PlayEffect(0, *hero);
    co_await eng::wait(0.25);
    co_await Strikes("Enemy_9/Enemy_9_Freeze", A, 3, 0.25, 1.5);
    SkillClose();
}

eng::Task E9_FoxIce::_Skill1() {
    co_await SkillOpen("霜凍的野性", 3, "Atk");
    battle_.shake().HitShake_Cri();
    Sound("Enemy_9/Enemy_9_Skill2");
    PlayEffect(1, *this);
    Buff->DefUp(Buff->DefUp() + 5);
    TextOver(*this, true, "防禦上升");
    co_await eng::wait(0.15);
    Buff->SpdUp(Buff->SpdUp() + 5);
    TextOver(*this, true, "速度上升");
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
