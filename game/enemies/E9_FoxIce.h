#pragma once
// The frost fox: chooses like the fire fox; its blast strike_heroes 3 x 0.65 with a 50 %
// chance of 3 silence rounds, and its awakening raises defence and speed.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E9_FoxIce : public Enemy {
public:
    explicit E9_FoxIce(const EnemyWiring& w) : Enemy(w) { log_name = "霜之狐狸"; }
    void action() override;
    static Sequence choose(int mp, bool silenced, int hp, int max_hp, int own_speed_up,
                           const std::function<int(int, int)>& draw);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
