#pragma once
// The possessed village guardian: a melee attack, and dark claws (two strike_heroes, then 2
// silence rounds on the heroes, added to any they have) at 4 mana without silence.
#include "game/enemies/Enemy.h"

namespace jq {

class E11_Jangseung : public Enemy {
public:
    explicit E11_Jangseung(const EnemyWiring& w) : Enemy(w) { log_name = "魔化長丞"; }
    void action() override;
    static Sequence choose(int mp, bool silenced);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
};

}  // namespace jq
