#include "game/enemies/B0_QueenBee.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"

namespace jq {

B0_QueenBee::Seq B0_QueenBee::Choose(int mp, int hp, int maxhp, int own_harm,
                                     const std::function<int(int, int)>& draw) {
    const bool low = static_cast<float>(hp) < static_cast<float>(maxhp) * 0.5f && own_harm > 0;
    if (mp < 5) return Seq::Normal;
    switch (draw(0, 3)) {
        case 0:
            return Seq::Skill0;
        case 1:
            return Seq::Skill1;
        default:
            if (low) return Seq::Skill2;
            return draw(0, 2) == 1 ? Seq::Skill1 : Seq::Skill0;
    }
}

int B0_QueenBee::GuardHit(float player_action) const {
    const Character* hero = Hero();
    const float u = std::min(0.25f, static_cast<float>(Buff->AtkUp()));
    const float g = std::min(0.25f, static_cast<float>(hero->Buff->DefUp()));
    const float f = std::max(0.25f, player_action * 0.002f);
    const float a = f * static_cast<float>(ATK);
    return static_cast<int>(std::ceil(a * ((u + 1.0f) - g)));
}

void B0_QueenBee::Action() {
    BeginTurn();
    const int harm = Buff->Posion() + Buff->Silence() + Buff->Injured();
    Play(Choose(MP(), HP(), MAXHP, harm, [this](int a, int b) { return Draw(a, b); }));
}

eng::Task B0_QueenBee::_NormalAttack() { co_await MeleeAttack("Queen/Queen_Skill_0"); }

eng::Task B0_QueenBee::_Skill0() {
    const int A = hit(1.5f);
    co_await SkillOpen("莊嚴懲擊", 3, "Skill");
    Character* hero = Hero();
    Sound("Queen/Queen_Skill_1");
    PlayEffect(0, *hero);
    hero->Buff->Silence(hero->Buff->Silence() + 1);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(0.15);
    TextOver(*hero, false, "沉默");
    co_await eng::wait(1.5);
    SkillClose();
}

eng::Task B0_QueenBee::_Skill1() {
    const int A = GuardHit(battle_.party_gauge());
    co_await SkillOpen("蜂后禁衛軍", 4, "Skill");
    Character* hero = Hero();
    Sound("Queen/Queen_Skill_2");
    PlayEffect(1, *hero);
    battle_.party_gauge() = std::max(0.0f, battle_.party_gauge() - 15.0f);
    co_await eng::wait(0.3);
    for (int k = 1; k <= 5; ++k) {
        Sound("Queen/Queen_Skill_0");
        hero->DAMAGE_HIT(A);
        engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::Position,
                             {battle_.party_gauge() - 150.0f, 0.0f}, 0.2);
        engine().tweens().to(hero->node(), eng::Tweens::Target::Position,
                             {-1.7f - 0.05f * static_cast<float>(k), hero->node().position().y}, 0.2);
        if (k < 5) {
            battle_.party_gauge() = std::max(0.0f, battle_.party_gauge() - 15.0f);
            co_await eng::wait(0.3);
        } else {
            co_await eng::wait(1.0);
        }
    }
    engine().tweens().to(hero->node(), eng::Tweens::Target::Position, {-1.7f, hero->node().position().y},
                         0.2);
    co_await eng::wait(0.8);
    SkillClose();
}

eng::Task B0_QueenBee::_Skill2() {
    const int C = static_cast<int>(std::ceil(static_cast<float>(MAXHP) * 0.03f));
    co_await SkillOpen("蜂王蜜", 4, "Skill");
    Sound("Queen/Queen_Skill_3");
    PlayEffect(2, *this);
    Buff->Silence(0);
    Buff->Injured(0);
    Buff->Posion(0);
    TextOver(*this, true, "淨化");
    co_await eng::wait(0.1);
    for (int k = 0; k < 3; ++k) {
        CURE_HIT(C);
        co_await eng::wait(0.3);
    }
    co_await eng::wait(1.5);
    SetSkillIn(false);
    co_await eng::wait(0.5);
    EndAction();
}

}  // namespace jq
