#pragma once
// The nine-tailed fox, boss of the last region. With full mana an even three-way draw:
// crimson backlash (3 strikes that grow with the heroes' share of life), blizzard (5
// strikes that grow with the wrong answers of the battle) or soul taking (a 9 % chance
// of 90 % of the heroes' life, else 9 % of it). Each leaves 3 injury rounds.
#include <functional>
#include <string>

#include "game/enemies/Enemy.h"

namespace jq {

class B5_Tamamo : public Enemy {
public:
    explicit B5_Tamamo(const EnemyWiring& w) : Enemy(w) { LogName = "九尾狐"; }
    void Action() override;
    static Seq Choose(int mp, const std::function<int(int, int)>& draw);
    // Soul taking for a draw 0..99: ceil(0.9 x life) below 9, else ceil(0.09 x life).
    static int SoulStrike(int draw, int hero_hp);
    // A share as a percentage with at most one decimal ("130%", "92.5%").
    static std::string Percent(float share);

private:
    int Scaled(float r) const;
    eng::Task Open(std::string skill_name, std::string own, std::string plain = {});
    eng::Task _NormalAttack() override;
    eng::Task _Skill0() override;
    eng::Task _Skill1() override;
    eng::Task _Skill2() override;
};

}  // namespace jq
