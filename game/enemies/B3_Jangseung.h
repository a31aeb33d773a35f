#pragma once
// The great general, boss of the fourth region. With full mana: warding (attack and
// speed up for 5 rounds, its poison cleared) while it has no attack-up rounds, else
// dark claws (two strike_heroes and 6 silence rounds on the heroes).
#include "game/enemies/Enemy.h"

namespace jq {

class B3_Jangseung : public Enemy {
public:
    explicit B3_Jangseung(const EnemyWiring& w) : Enemy(w) { log_name = "天下大將軍"; }
    void action() override;
    static Sequence choose(int mp, int own_attack_up);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
