#pragma once
// The queen bee, boss of the first region. With full mana she draws one of a majestic
// strike (1.5 x and a silence round), her royal guard (five strike_heroes that push the
// heroes' gauge back) or royal jelly, the last only below half life with poison,
// silence or injury on herself (it clears them and heals 3 x 3 % of her life).
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class B0_QueenBee : public Enemy {
public:
    explicit B0_QueenBee(const EnemyWiring& w) : Enemy(w) { log_name = "女王蜂"; }
    void action() override;
    // `own_harm` is her own poison + silence + injured rounds.
    static Sequence choose(int mp, int hp, int max_hp, int own_harm,
                           const std::function<int(int, int)>& draw);
    // ceil(max(0.25, hero gauge x 0.002) x ATK x (u + 1 - g)).
    int guard_hit(float open_hero_commands) const;

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
    eng::Task skill_2() override;
};

}  // namespace jq
