#pragma once
// The fire slime: a melee attack, and full burn (attack and defence up for 2 rounds)
// once it has 2 mana, no attack-up left and no silence.
#include "game/enemies/Enemy.h"

namespace jq {

class E1_SlimeFire : public Enemy {
public:
    explicit E1_SlimeFire(const EnemyWiring& w) : Enemy(w) { log_name = "火史萊姆"; }
    void action() override;
    // The turn's choice from the mana after the gain and its own counters.
    static Sequence choose(int mp, int own_attack_up, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
