/*
 * Turns the heroes' text rows into numbers and answers the battle's and the roster's questions
 * about them. A lookup picks a hero's row, splits it into four base-and-growth pairs, scales the
 * wanted pair to the party level and then rounds it in the battle's or the roster's way. Rows are
 * parsed again on each lookup, so no parsed copy is kept beside the text. Mana costs and enemy
 * levels are plain table reads with their own handling of out-of-range indices.
 */
#include "game/combat/HeroValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace jq {

// The first two tables share one hero order, so a reordering must change both. In the level table
// a draw picks a position, not a level: stage 0 gives level 1 for draws 0 to 2 and level 2 for
// draw 3.
HeroValues::HeroValues()
    : stat_rows{
          "50-5.5@22-1.6@110-1@10-0.3",    // Jieun
          "50-9@25-1.2@85-1@15-0.6",       // Jaeyeol
          "50-7.5@15-0.5@110-1.2@10-0.4",  // Yelim
          "50-6@18-1.2@120-1.5@10-0.5",    // Nora
          "50-7.5@20-0.8@105-1.1@50-0.3",  // Queen
          "50-6@18-1.4@100-1.3@15-0",      // NineTail
      },
      skill_mana_cost{{
          {0, 3, 3, 3, 0},  // Jieun
          {0, 1, 1, 4, 0},  // Jaeyeol
          {0, 2, 3, 4, 0},  // Yelim
          {0, 2, 3, 4, 0},  // Nora
          {0, 3, 4, 4, 0},  // Queen
          {0, 3, 3, 1, 0},  // NineTail
      }},
      enemy_levels{{
          {1, 1, 1, 2},
          {1, 2, 2, 3},
          {2, 3, 3, 4, 4},
          {5},  // boss
          {5, 6, 6, 7},
          {6, 7, 7, 8, 8, 9},
          {10},  // boss
          {11, 12, 12, 13, 13, 14},
          {15},  // boss
          {15, 16, 16, 17, 18},
          {17, 18, 18, 19, 20},
          {20},  // boss
          {21, 22, 22, 23, 23, 24, 25},
          {25},  // boss
          {26, 27, 27, 28, 28, 29, 29},
          {30},  // boss
      }} {}

// Cuts one group off the front per pass: "50-5.5@22-1.6@110-1@10-0.3" gives {50, 5.5}, {22, 1.6},
// {110, 1} and {10, 0.3}. A row with fewer groups leaves the remaining stats at zero, and groups
// after the fourth are not read.
HeroStats HeroValues::parse_row(std::string_view row) {
    HeroStats stats{};
    for (StatGrowth& stat : stats) {
        const std::size_t at = row.find('@');
        const std::string_view group = row.substr(0, at);
        row = at == std::string_view::npos ? std::string_view{} : row.substr(at + 1);

        const std::size_t dash = group.find('-');
        // The row has already moved past this group, so a group without a dash loses only its own
        // stat and the later ones keep their places.
        if (dash == std::string_view::npos) continue;
        const std::string_view base = group.substr(0, dash);
        const std::string_view growth = group.substr(dash + 1);
        // from_chars never looks at the locale: "." is the decimal point.
        int b = 0;
        float g = 0.0f;
        if (std::from_chars(base.data(), base.data() + base.size(), b).ec != std::errc{}) b = 0;
        if (std::from_chars(growth.data(), growth.data() + growth.size(), g).ec != std::errc{}) {
            g = 0.0f;
        }
        stat = {b, g};
    }
    return stats;
}

float HeroValues::level_sum(StatGrowth stat, int level) {
    // Two single-precision operations, each rounded on its own (the build is
    // ISO C++, so the compiler does not fuse them into one multiply-add).
    const float product = stat.growth * static_cast<float>(level);
    const float sum = product + static_cast<float>(stat.base);
    return sum;
}

int HeroValues::battle_stat(StatGrowth stat, int level) {
    return static_cast<int>(std::floor(level_sum(stat, level)));
}

// Rounds by hand, independent of the floating-point rounding mode. With base 50 and growth 5.5,
// level 1 gives 55.5, which becomes 56 because 55 is odd; level 3 gives 66.5, which stays 66.
int HeroValues::roster_stat(StatGrowth stat, int level) {
    const float sum = level_sum(stat, level);
    const float below = std::floor(sum);
    // Exact: sum and its floor lie within a factor of two of each other.
    const float fraction = sum - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) rounded += 1.0f;
    return static_cast<int>(rounded);
}

HeroStats HeroValues::stats(int hero) const {
    if (hero < 0 || hero >= kHeroCount) hero = 0;
    return parse_row(stat_rows[static_cast<std::size_t>(hero)]);
}

int HeroValues::battle_value(int hero, HeroStat stat, int level) const {
    return battle_stat(stats(hero)[static_cast<std::size_t>(stat)], level);
}

int HeroValues::roster_value(int hero, HeroStat stat, int level) const {
    return roster_stat(stats(hero)[static_cast<std::size_t>(stat)], level);
}

BattleValues HeroValues::battle_values(int hero, int level) const {
    const HeroStats s = stats(hero);
    // The indices follow the order of HeroStat, which is also the field order of BattleValues.
    return {battle_stat(s[0], level), battle_stat(s[1], level), battle_stat(s[2], level),
            battle_stat(s[3], level)};
}

int HeroValues::party_max_life(int level) const {
    int life = 0;
    // Each hero is rounded down before the sum: at level 1 the six give 55 + 59 + 57 + 56 + 57 +
    // 56 = 340, while the unrounded total would be 341.5.
    for (int hero = 0; hero < kHeroCount; ++hero) life += battle_value(hero, HeroStat::kVitality, level);
    return life;
}

int HeroValues::mana_cost(int hero, int skill) const {
    // Unlike stats(), an unknown hero costs 0 here instead of reading hero 0.
    if (hero < 0 || hero >= kHeroCount || skill < 1 || skill > 3) return 0;
    return skill_mana_cost[static_cast<std::size_t>(hero)][static_cast<std::size_t>(skill)];
}

int HeroValues::enemy_level(int stage, int draw, bool tutorial) const {
    if (tutorial) return 1;
    // Stage 99 reads the last row. Each row must hold at least one level, or the clamp of the draw
    // below would get an upper bound of -1.
    const auto& row = enemy_levels[static_cast<std::size_t>(std::clamp(stage, 0, kStageCount - 1))];
    const int last = static_cast<int>(row.size()) - 1;
    return row[static_cast<std::size_t>(std::clamp(draw, 0, last))];
}

}  // namespace jq
