#include "game/enemies/B4_SacredTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"

namespace jq {

namespace {
constexpr float kRootReach = 0.3f;
}

B4_SacredTree::Seq B4_SacredTree::Choose(int mp, int hp, int maxhp, int own_defup, int own_posion) {
    if (mp < 5) return Seq::Normal;
    if (static_cast<float>(hp) < static_cast<float>(maxhp) * 0.5f && own_defup <= 0) return Seq::Skill1;
    if (own_posion <= 0) return Seq::Skill0;
    return Seq::Skill2;
}

void B4_SacredTree::Action() {
    BeginTurn();
    Play(Choose(MP(), HP(), MAXHP, Buff->DefUp(), Buff->Posion()));
}

eng::Task B4_SacredTree::_NormalAttack() {
    // The melee frame with the shorter reach.
    Log("普通攻擊");
    const int A = hit(1.0f);
    co_await eng::wait(0.7);
    if (anim) anim->play("Atk");
    Lunge(kRootReach, 0.25);
    co_await eng::wait(0.25);
    Sound("Boss_4/Attack");
    Hero()->DAMAGE_HIT(A);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.0);
    EndAction();
}

eng::Task B4_SacredTree::_Skill0() {
    // The frame is written out: the roots' effect plays together with the lunge.
    Log("魔根束縛");
    Character* hero = Hero();
    const float P = std::max(0.0f, battle_.party_gauge() - static_cast<float>(hero->SPD) * 0.5f);
    const float u = std::min(0.25f, static_cast<float>(Buff->AtkUp()));
    const float g = std::min(0.25f, static_cast<float>(hero->Buff->DefUp()));
    const float share = static_cast<float>(hero->SPD + 50) * 0.01f;
    const int A = static_cast<int>(std::ceil(share * static_cast<float>(ATK) * ((u + 1.0f) - g)));
    SetSkillIn(true);
    co_await eng::wait(0.7);
    if (anim) anim->play("Atk");
    MANA_HIT(-5);
    Lunge(kRootReach, 0.25);
    PlayEffect(0, *hero);
    co_await eng::wait(0.25);
    Sound("Boss_4/Boss_4_Skill1");
    hero->DAMAGE_HIT(A);
    battle_.party_gauge() = P;
    engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::Position, {P - 150.0f, 0.0f}, 1.0);
    hero->Buff->Injured(hero->Buff->Injured() + 2);
    hero->Buff->Silence(hero->Buff->Silence() + 2);
    TextOver(*hero, false, "重創");
    co_await eng::wait(0.15);
    TextOver(*hero, false, "沉默");
    co_await eng::wait(0.15);
    Back();
    co_await eng::wait(1.5);
    SkillClose();
}

eng::Task B4_SacredTree::_Skill1() {
    const int C = static_cast<int>(std::ceil(static_cast<float>(MAXHP) * 0.12f));
    co_await SkillOpen("樹皮抵禦", 5, "Skill");
    Sound("Boss_4/Boss_4_Skill2");
    PlayEffect(1, *this);
    CURE_HIT(C);
    co_await eng::wait(0.25);
    Buff->DefUp(Buff->DefUp() + 8);
    TextOver(*this, true, "防禦上升");
    co_await eng::wait(1.0);
    SkillClose();
}

eng::Task B4_SacredTree::_Skill2() {
    const int quarter = static_cast<int>(std::ceil(static_cast<float>(ATK) * 0.25f));
    const int C = Buff->Posion() * quarter;
    co_await SkillOpen("仙境芬多精", 3, "Skill");
    Sound("Boss_4/Boss_4_Skill4");
    PlayEffect(2, *this);
    for (int k = 0; k < 4; ++k) {
        CURE_HIT(C);
        co_await eng::wait(0.9);
    }
    Buff->Posion(0);
    TextOver(*this, true, "淨化中毒");
    co_await eng::wait(1.5);
    SkillClose();
}

}  // namespace jq
