#include "game/enemies/E2_SlimeIce.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"

namespace jq {

E2_SlimeIce::Seq E2_SlimeIce::Choose(int mp, bool silenced) {
    return (mp >= 3 && !silenced) ? Seq::Skill0 : Seq::Normal;
}

float E2_SlimeIce::GaugeAfterFrost(float player_action) { return std::max(0.0f, player_action - 50.0f); }

void E2_SlimeIce::Action() {
    BeginTurn();
    Play(Choose(MP(), Silenced()));
}

eng::Task E2_SlimeIce::_NormalAttack() { co_await MeleeAttack("Enemy_0/Attack"); }

eng::Task E2_SlimeIce::_Skill0() {
    const int A = hit(1.0f);
    const float P = GaugeAfterFrost(battle_.party_gauge());
    co_await SkillOpen("冰霜衝擊", 3, "Atk", -1.0f);
    Sound("Enemy_0/Attack");
    Sound("Enemy_2/Enemy_2_Skill");
    Character* hero = Hero();
    PlayEffect(0, *hero);
    hero->DAMAGE_HIT(A);
    battle_.party_gauge() = P;
    engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::Position, {P - 150.0f, 0.0f}, 0.3);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.0);
    SkillClose();
}

}  // namespace jq
