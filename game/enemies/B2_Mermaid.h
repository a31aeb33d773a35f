#pragma once
// The deep-sea singer, boss of the third region. With full mana: against heroes with 2
// or more attack, defence and speed rounds in all, a purifying song that clears them
// and heals her 25 per round; otherwise an even draw between water sorcery (1.5 x,
// cancels speed-up) and deep-sea voltage (0.5 x per mana point the heroes hold).
#include <functional>

#include "game/enemies/Enemy.h"

namespace jq {

class B2_Mermaid : public Enemy {
public:
    explicit B2_Mermaid(const EnemyWiring& w) : Enemy(w) { log_name = "深海歌姬"; }
    void action() override;
    static Sequence choose(int mp, int hero_buffs, const std::function<int(int, int)>& draw);
    // ceil((u + 1 - g) x ATK x 0.5 x hero mana + 0.8): 1 against a hero without mana.
    int voltage_hit(int hero_mp) const;

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
    eng::Task freezing_song(int playerbuff);
};

}  // namespace jq
