#pragma once
// The poison bee: a melee sting; a poison sting (3..6 rounds of poison) at 2 mana; and,
// against heroes with more than 2 poison rounds, a poison burst at 4 mana that turns
// the rounds left into one poison hit of 0.3 x the heroes' attack per round.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E5_PoisonBee : public Enemy {
public:
    explicit E5_PoisonBee(const EnemyWiring& w) : Enemy(w) { log_name = "劇毒蜂兵"; }
    void action() override;
    static Sequence choose(int mp, bool silenced, int hero_poison);
    // ceil(hero ATK x 0.3 x hero poison rounds), in single precision.
    static int burst(int hero_attack, int hero_poison);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
