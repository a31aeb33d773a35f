#pragma once
// The zombie: a melee attack, and a corpse-poison spray (0.65 x and 3..5 poison rounds)
// once it has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E10_Zombie : public Enemy {
public:
    explicit E10_Zombie(const EnemyWiring& w) : Enemy(w) { log_name = "喪屍"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
