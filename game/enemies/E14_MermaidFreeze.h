#pragma once
// The ice-field singer: a ranged attack; a small avalanche (6 x 0.4) at 4 mana; and,
// against heroes with 2 or more attack, defence and speed rounds in all, a purifying
// song at 3 mana that clears them and heals it by their sum x its level. It looks at
// the heroes' silence, not its own: silencing it does not stop its songs.
#include "game/enemies/Enemy.h"

namespace jq {

class E14_MermaidFreeze : public Enemy {
public:
    explicit E14_MermaidFreeze(const EnemyWiring& w) : Enemy(w) { log_name = "冰原之音"; }
    void action() override;
    // `hero_buffs` is the heroes' AtkUp + DefUp + SpdUp.
    static Sequence choose(int mp, int hero_buffs, int hero_silence);

private:
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task freezing_song(int playerbuff);
};

}  // namespace jq
