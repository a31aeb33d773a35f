#pragma once
// The forest elf: a melee attack; at 2 mana, unless silenced, an even draw between a
// blast (1.6 x) and a fantasia (0.6 x plus 3 rounds of silence, injury or poison).
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E7_Elves : public Enemy {
public:
    explicit E7_Elves(const EnemyWiring& w) : Enemy(w) { log_name = "森之精靈"; }
    void action() override;
    // `draw(min, max)` is a uniform integer in [min, max).
    static Sequence choose(int mp, bool silenced, const std::function<int(int, int)>& draw);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
