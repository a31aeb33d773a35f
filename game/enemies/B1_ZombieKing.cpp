#include "game/enemies/B1_ZombieKing.h"

#include "game/combat/Buff_Group.h"

namespace jq {

B1_ZombieKing::Seq B1_ZombieKing::Choose(int mp, const std::function<int(int, int)>& draw) {
    if (mp < 5) return Seq::Normal;
    return draw(0, 2) == 1 ? Seq::Skill1 : Seq::Skill0;
}

void B1_ZombieKing::Action() {
    BeginTurn();
    Play(Choose(MP(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task B1_ZombieKing::_NormalAttack() { co_await MeleeAttack("Enemy_10/Attack"); }

eng::Task B1_ZombieKing::_Skill0() {
    const int A = hit(1.0f);
    const int p = Draw(5, 11);
    co_await SkillOpen("屍毒噴濺", 4, "Skill", 0.0f);
    Character* hero = Hero();
    Sound("Enemy_10/Enemy_10_Skill1");
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    hero->Buff->Posion(hero->Buff->Posion() + p);
    co_await eng::wait(0.15);
    TextOver(*hero, false, "中毒");
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.1);
    SkillClose();
}

eng::Task B1_ZombieKing::_Skill1() {
    const int A = hit(1.4f);
    // The drain has no name of its own in the log: it writes the spray's line.
    co_await SkillOpen("屍毒噴濺", 5, "Skill", 0.0f);
    Character* hero = Hero();
    Sound("Enemy_10/Enemy_10_Skill2");
    PlayEffect(1, *hero);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(0.2);
    CURE_HIT(A);
    co_await eng::wait(1.1);
    SkillClose();
}

}  // namespace jq
