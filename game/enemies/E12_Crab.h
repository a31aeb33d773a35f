#pragma once
// The giant crab: a melee attack; at 3 mana, unless silenced, foam (a hit plus 10 % of
// the heroes' current life) or, below 70 % life without defence rounds and on a draw
// of 0, a hard shell (5 defence rounds, its injury cleared).
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E12_Crab : public Enemy {
public:
    explicit E12_Crab(const EnemyWiring& w) : Enemy(w) { log_name = "巨螯蟹"; }
    void action() override;
    static Sequence choose(int mp, bool silenced, int hp, int max_hp, int own_defence_up,
                           const std::function<int(int, int)>& draw);
    // The foam's extra: ceil(hero life x 0.1), so a hero at 1 life still adds 1.
    static int foam_extra(int hero_hp);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
