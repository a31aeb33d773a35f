#pragma once
// The tide mermaid: a ranged attack; at 3 mana, unless silenced, water sorcery (1.5 x,
// cancels the heroes' speed-up) or surfing (5 speed rounds), sorcery always while it
// already has speed rounds.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class E13_Mermaid : public Enemy {
public:
    explicit E13_Mermaid(const EnemyWiring& w) : Enemy(w) { log_name = "海潮人魚"; }
    void action() override;
    static Sequence choose(int mp, bool silenced, int own_speed_up, const std::function<int(int, int)>& draw);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
