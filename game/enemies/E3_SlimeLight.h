#pragma once
// The thunder slime: a melee attack, and a thunderbolt (1.2 x its attack) once it has
// 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E3_SlimeLight : public Enemy {
public:
    explicit E3_SlimeLight(const EnemyWiring& w) : Enemy(w) { log_name = "雷史萊姆"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
