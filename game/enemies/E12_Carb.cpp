/*
 * Plays an enemy's turn: Action() calls BeginTurn(), gives Choose() the current state and a draw
 * function, and passes the result to Play(). The shell skill adds defence rounds, which in turn
 * stop Choose() from picking it again while they last.
 */
#include "game/enemies/E12_Carb.h"

#include <cmath>

#include "game/combat/Buff_Group.h"

namespace jq {

E12_Carb::Seq E12_Carb::Choose(int mp, bool silenced, int hp, int maxhp, int own_defup,
                               const std::function<int(int, int)>& draw) {
    const bool low = static_cast<float>(hp) < static_cast<float>(maxhp) * 0.7f && own_defup <= 0;
    if (mp < 3 || silenced) return Seq::Normal;
    // The draw stands first, so one number is used up whether or not low holds; a 0 without low
    // still gives Skill0.
    return (draw(0, 2) == 0 && low) ? Seq::Skill1 : Seq::Skill0;
}

int E12_Carb::FoamExtra(int hero_hp) {
    // Rounded up: 45 gives 4.5, so 5.
    return static_cast<int>(std::ceil(static_cast<float>(hero_hp) * 0.1f));
}

void E12_Carb::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced(), HP(), MAXHP, Buff->DefUp(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task E12_Carb::_NormalAttack() { co_await MeleeAttack("Enemy_12/Attack"); }

eng::Task E12_Carb::_Skill0() {
    Character* hero = Hero();
    const int A = hit(1.0f);
    const int B = FoamExtra(hero->HP());
    co_await SkillOpen("泡沫化", 3, "Skill");
    Sound("Enemy_12/Enemy_12_Skill1");
    PlayEffect(0, *hero);
    // Both parts land as a single hit, with values taken before SkillOpen().
    hero->DAMAGE_HIT(A + B);
    co_await eng::wait(1.3);
    SkillClose();
}

eng::Task E12_Carb::_Skill1() {
    co_await SkillOpen("堅硬甲殼", 3, "Skill");
    Sound("Enemy_12/Enemy_12_Skill2");
    PlayEffect(1, *this);
    Buff->DefUp(Buff->DefUp() + 5);
    TextOver(*this, true, "防禦上升");
    co_await eng::wait(0.15);
    Buff->Injured(0);
    TextOver(*this, true, "淨化重創");
    co_await eng::wait(1.3);
    SkillClose();
}

}  // namespace jq
