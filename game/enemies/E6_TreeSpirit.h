#pragma once
// The little tree spirit: a melee attack, and bark guard (heals 10 % of its life and
// gains 3 rounds of defence) once it has 4 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E6_TreeSpirit : public Enemy {
public:
    explicit E6_TreeSpirit(const EnemyWiring& w) : Enemy(w) { LogName = "小樹精"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
