#pragma once
// The fire slime: a melee attack, and full burn (attack and defence up for 2 rounds)
// once it has 2 mana, no attack-up left and no silence.
#include "game/enemies/Enemy.h"

namespace jq {

class E1_SlimeFire : public Enemy {
public:
    explicit E1_SlimeFire(const EnemyWiring& w) : Enemy(w) { LogName = "火史萊姆"; }
    void Action() override;
    // The turn's choice from the mana after the gain and its own counters.
    static Seq Choose(int mp, int own_atkup, bool silenced);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
