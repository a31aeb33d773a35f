#pragma once
// The heroes' fixed numbers: each hero's base values and growth per party
// level, the mana cost of each skill slot, and the enemy levels each battle
// stage can draw. Created once with the main scene (a component on the last
// child of the game controller's object) and read-only afterwards.
//
// A hero's row is text, "VIT@ATK@SPD@CRI" with each group "base-growth"
// (base a whole number, growth a decimal with "."). A value at party level L
// is growth x L + base in single precision, one rounding per operation; the
// battle rounds it down, the roster page rounds it to nearest with halves to
// the even neighbour, so the page can show one more than the battle uses.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace jq {

inline constexpr int kHeroCount = 6;
inline constexpr int kSkillSlots = 5;  // 0 leader skill, 1..3 skills, 4 passive
inline constexpr int kStageCount = 16;

// The four groups of a hero's row, in their order in the text.
enum class HeroStat { kVitality = 0, kAttack = 1, kSpeed = 2, kCriticalRate = 3 };
inline constexpr int kHeroStatCount = 4;

struct StatGrowth {
    int base = 0;
    float growth = 0.0f;
};
using HeroStats = std::array<StatGrowth, kHeroStatCount>;

// A hero's four values as the battle uses them.
struct BattleValues {
    int vitality = 0;
    int attack = 0;
    int speed = 0;
    int critical_rate = 0;
};

class HeroValues : public eng::Component {
public:
    HeroValues();

    // [HeroIndex]: the text form above.
    std::array<std::string, kHeroCount> stat_rows;
    // [HeroIndex][slot]; slots 0 and 4 cost nothing.
    std::array<std::array<int, kSkillSlots>, kHeroCount> skill_mana_cost;
    // [StageIndex]: the levels a stage draws from; repeats weight the draw,
    // boss stages hold one level.
    std::array<std::vector<int>, kStageCount> enemy_levels;

    // Reads one row; the decimal point is always ".", whatever the device's
    // locale. A malformed group reads as base 0, growth 0.
    static HeroStats parse_row(std::string_view row);

    // growth x L, rounded to single precision, then + base, rounded again.
    static float level_sum(StatGrowth stat, int level);
    // The battle's value: level_sum rounded down.
    static int battle_stat(StatGrowth stat, int level);
    // The roster page's value: level_sum rounded half to even.
    static int roster_stat(StatGrowth stat, int level);

    // The row of a hero (out-of-range heroes read hero 0, so a stale stored
    // index never reaches past the table).
    HeroStats stats(int hero) const;
    int battle_value(int hero, HeroStat stat, int level) const;
    int roster_value(int hero, HeroStat stat, int level) const;

    // The active hero's VIT, ATK, SPD and CRI in battle.
    BattleValues battle_values(int hero, int level) const;
    // The party's maximum life: the battle VIT of all six heroes, locked or
    // not, summed.
    int party_max_life(int level) const;

    // Cost of skill 1..3 of a hero; 0 for any other slot.
    int mana_cost(int hero, int skill) const;

    // The enemy level of a stage for a uniform draw `draw` in
    // 0..EnemyLv[stage].size()-1; 1 while the tutorial runs. Out-of-range stages
    // and draws are clamped.
    int enemy_level(int stage, int draw, bool tutorial) const;

    // The mana a hero regains at the start of each of its turns.
    static constexpr int kHeroManaRestore = 2;
};

}  // namespace jq
