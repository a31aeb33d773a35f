#pragma once
// The fire fox: a melee bite; at 3 mana, unless silenced, a fox-fire blast (4 x 0.5,
// 50 % chance of 3 injury rounds) or its awakening (attack and speed up for 5 rounds),
// the awakening always when it is below half life without speed-up rounds.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E8_FoxFire : public Enemy {
public:
    explicit E8_FoxFire(const EnemyWiring& w) : Enemy(w) { log_name = "炎之狐狸"; }
    void action() override;
    // The draw is made on every turn that has the mana and no silence, before low is read.
    static Sequence choose(int mp, bool silenced, int hp, int max_hp, int own_speed_up,
                           const std::function<int(int, int)>& draw);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
