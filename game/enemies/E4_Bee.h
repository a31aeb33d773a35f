#pragma once
// The bee soldier: a melee sting, and a double sting (2 x 0.65) once it has 2 mana and
// is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E4_Bee : public Enemy {
public:
    explicit E4_Bee(const EnemyWiring& w) : Enemy(w) { LogName = "蜂兵"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
