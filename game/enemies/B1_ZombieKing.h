#pragma once
// The plague zombie king, boss of the second region. With full mana an even draw
// between a poison spray (5..10 poison rounds) and a draining strike (1.4 x, healing
// him by the value he struck for). Both write the spray's log line.
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class B1_ZombieKing : public Enemy {
public:
    explicit B1_ZombieKing(const EnemyWiring& w) : Enemy(w) { log_name = "瘟疫屍王"; }
    void action() override;
    static Sequence choose(int mp, const std::function<int(int, int)>& draw);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
};

}  // namespace jq
