#pragma once
// The tide mermaid: a ranged attack; at 3 mana, unless silenced, water sorcery (1.5 x,
// cancels the heroes' speed-up) or surfing (5 speed rounds), sorcery always while it
// already has speed rounds.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E13_Mermaid : public Enemy {
public:
    explicit E13_Mermaid(const EnemyWiring& w) : Enemy(w) { LogName = "海潮人魚"; }
    void Action() override;
    static Seq Choose(int mp, bool silenced, int own_spdup, const std::function<int(int, int)>& draw);

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
    eng::Task _Skill1() override;
};

}  // namespace jq
