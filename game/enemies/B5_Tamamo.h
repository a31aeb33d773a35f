#pragma once
// The nine-tailed fox, boss of the last region. With full mana an even three-way draw:
// crimson backlash (3 strike_heroes that grow with the heroes' share of life), blizzard (5
// strike_heroes that grow with the wrong answers of the battle) or soul taking (a 9 % chance
// of 90 % of the heroes' life, else 9 % of it). Each leaves 3 injury rounds.
#include <functional>
#include <string>

#include "game/enemies/Enemy.h"

namespace jq {

class B5_Tamamo : public Enemy {
public:
    explicit B5_Tamamo(const EnemyWiring& w) : Enemy(w) { log_name = "九尾狐"; }
    void action() override;
    static Sequence choose(int mp, const std::function<int(int, int)>& draw);
    // Soul taking for a draw 0..99: ceil(0.9 x life) below 9, else ceil(0.09 x life).
    static int soul_strike(int draw, int hero_hp);
    // A share as a percentage with at most one decimal ("130%", "92.5%").
    static std::string format_percent(float share);

private:
    int scaled(float r) const;
    eng::Task open(std::string skill_name, std::string own, std::string plain = {});
    eng::Task normal_attack() override;
    eng::Task skill_0() override;
    eng::Task skill_1() override;
    eng::Task skill_2() override;
};

}  // namespace jq
