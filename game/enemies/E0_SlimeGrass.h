#pragma once
// The grass slime: a melee attack, and photosynthesis (heals 15 % of its life) once it
// has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E0_SlimeGrass : public Enemy {
public:
    E0_SlimeGrass(BattleContext& battle, const Enemy_Value& values) : Enemy(battle, values) {
        LogName = "草史萊姆";
    }
    void Action() override;

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
