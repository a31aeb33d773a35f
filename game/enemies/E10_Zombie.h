#pragma once
// The zombie: a melee attack, and a corpse-poison spray (0.65 x and 3..5 poison rounds)
// once it has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E10_Zombie : public Enemy {
public:
    explicit E10_Zombie(const EnemyWiring& w) : Enemy(w) { LogName = "喪屍"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
