#pragma once
// The bee soldier: a melee sting, and a double sting (2 x 0.65) once it has 2 mana and
// is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E4_Bee : public Enemy {
public:
    explicit E4_Bee(const EnemyWiring& w) : Enemy(w) { log_name = "蜂兵"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
