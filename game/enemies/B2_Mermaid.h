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
    explicit B2_Mermaid(const EnemyWiring& w) : Enemy(w) { LogName = "深海歌姬"; }
    void Action() override;
    static Seq Choose(int mp, int hero_buffs, const std::function<int(int, int)>& draw);
    // ceil((u + 1 - g) x ATK x 0.5 x hero mana + 0.8): 1 against a hero without mana.
    int VoltageHit(int hero_mp) const;

private:
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
    eng::Task _Skill1() override;
    eng::Task _Skill2(int playerbuff);
};

}  // namespace jq
