#pragma once
// The ice slime: a melee attack, and frost strike (a hit that throws the heroes' gauge
// back by 50) once it has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E2_SlimeIce : public Enemy {
public:
    explicit E2_SlimeIce(const EnemyWiring& w) : Enemy(w) { log_name = "冰史萊姆"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);
    // Where the heroes' gauge lands after the frost strike (never below 0).
    static float gauge_after_frost(float open_hero_commands);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
