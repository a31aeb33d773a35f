#pragma once
// The elder tree, boss of the fifth region. It reaches out with its roots rather than
// walking up (lunges stop at x 0.3). With full mana: bark guard (12 % heal, 8 defence
// rounds) below half life without defence rounds; else root bind (a hit that grows
// with the heroes' speed, throws their gauge back, 2 injury and 2 silence rounds) while
// it has no poison; else forest breath, four heals of its poison rounds x a quarter of
// its attack, then its poison is cleared.
#include "game/enemies/Enemy.h"

namespace jq {

class B4_SacredTree : public Enemy {
public:
    explicit B4_SacredTree(const EnemyWiring& w) : Enemy(w) { log_name = "古樹長老"; }
    void action() override;
    static Sequence choose(int mp, int hp, int max_hp, int own_defence_up, int own_poison);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
    eng::Task skill_2() override;
};

}  // namespace jq
