#pragma once
// The ice slime: a melee attack, and frost strike (a hit that throws the heroes' gauge
// back by 50) once it has 3 mana and is not silenced.
#include "game/enemies/Enemy.h"

namespace jq {

class E2_SlimeIce : public Enemy {
public:
    explicit E2_SlimeIce(const EnemyWiring& w) : Enemy(w) { LogName = "冰史萊姆"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced);
    // Where the heroes' gauge lands after the frost strike (never below 0).
    static float GaugeAfterFrost(float player_action);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
