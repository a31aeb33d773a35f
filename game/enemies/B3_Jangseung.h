#pragma once
// The great general, boss of the fourth region. With full mana: warding (attack and
// speed up for 5 rounds, its poison cleared) while it has no attack-up rounds, else
// dark claws (two strikes and 6 silence rounds on the heroes).
#include "game/enemies/Enemy.h"

namespace jq {

class B3_Jangseung : public Enemy {
public:
    explicit B3_Jangseung(const EnemyWiring& w) : Enemy(w) { LogName = "天下大將軍"; }
    void Action() override;
    static Seq Choose(int mp, int own_atkup);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
    eng::Task _Skill1() override;
};

}  // namespace jq
