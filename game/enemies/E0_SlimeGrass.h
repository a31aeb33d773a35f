#pragma once
// The grass slime: a melee attack, and photosynthesis (heals 15 % of its life) once it
// has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E0_SlimeGrass : public Enemy {
public:
    explicit E0_SlimeGrass(const EnemyWiring& w) : Enemy(w) { log_name = "草史萊姆"; }
    void action() override;

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
