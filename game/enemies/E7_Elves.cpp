#include "game/enemies/E7_Elves.h"

#include "engine/core/sequence.h"
#include "game/combat/Buff_Group.h"

namespace jq {

E7_Elves::Seq E7_Elves::Choose(int mp, bool silenced, const std::function<int(int, int)>& draw) {
    if (mp < 2 || silenced) return Seq::Normal;
    return draw(0, 2) == 1 ? Seq::Skill1 : Seq::Skill0;
}

void E7_Elves::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task E7_Elves::_NormalAttack() { co_await MeleeAttack("Enemy_7/Attack"); }

eng::Task E7_Elves::_Skill0() {
    const int A = hit(1.6f);
    co_await SkillOpen("炸裂魔術", 2, "Atk");
    Character* hero = Hero();
    Sound("Enemy_7/Enemy_7_Skill1");
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(1.0);
    SkillClose();
}

eng::Task E7_Elves::_Skill1() {
    // The frame is written out here: the flight sound starts together with the state.
    Log("幻想曲");
    const int k = Draw(0, 3);
    const int A = hit(0.6f);
    SetSkillIn(true);
    co_await eng::wait(0.7);
    Sound("Enemy_7/Fly");
    if (anim) anim->play("Skill");
    MANA_HIT(-2);
    co_await eng::wait(0.25);
    Character* hero = Hero();
    Sound("Enemy_7/Enemy_7_Skill2");
    PlayEffect(1, *hero);
    hero->DAMAGE_HIT(A);
    Buff_Group& b = *hero->Buff;
    switch (k) {
        case 0:
            b.Silence(b.Silence() + 3);
            TextOver(*hero, false, "沉默");
            break;
        case 1:
            b.Injured(b.Injured() + 3);
            TextOver(*hero, false, "重創");
            break;
        default:
            b.Posion(b.Posion() + 3);
            TextOver(*hero, false, "中毒");
            break;
    }
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
