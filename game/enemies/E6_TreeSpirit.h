#pragma once
// The little tree spirit: a melee attack, and bark guard (heals 10 % of its life and
// gains 3 rounds of defence) once it has 4 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E6_TreeSpirit : public Enemy {
public:
    explicit E6_TreeSpirit(const EnemyWiring& w) : Enemy(w) { log_name = "小樹精"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
