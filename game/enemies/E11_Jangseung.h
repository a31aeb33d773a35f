#pragma once
// The possessed village guardian: a melee attack, and dark claws (two strikes, then 2
// silence rounds on the heroes, added to any they have) at 4 mana without silence.
#include "game/enemies/Enemy.h"

namespace jq {

class E11_Jangseung : public Enemy {
public:
    explicit E11_Jangseung(const EnemyWiring& w) : Enemy(w) { LogName = "魔化長丞"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
};

}  // namespace jq
