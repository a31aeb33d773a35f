// Hero value tables: the stored rows, the two roundings at the party levels
// that matter, the party's life, mana costs and enemy levels. Every expected
// number below is worked out by hand from "base + growth x L".
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "game/combat/HeroValues.h"

namespace jq {
namespace {

TEST(HeroValueRows, ParseToTheirBasesAndGrowths) {
    const HeroValues value;
    // {VIT, ATK, SPD, CRI} as {base, growth}, from the hero table.
    const std::array<std::array<StatGrowth, 4>, kHeroCount> expected = {{
        {{{50, 5.5f}, {22, 1.6f}, {110, 1.0f}, {10, 0.3f}}},  // Jieun
        {{{50, 9.0f}, {25, 1.2f}, {85, 1.0f}, {15, 0.6f}}},   // Jaeyeol
        {{{50, 7.5f}, {15, 0.5f}, {110, 1.2f}, {10, 0.4f}}},  // Yelim
        {{{50, 6.0f}, {18, 1.2f}, {120, 1.5f}, {10, 0.5f}}},  // Nora
        {{{50, 7.5f}, {20, 0.8f}, {105, 1.1f}, {50, 0.3f}}},  // Queen
        {{{50, 6.0f}, {18, 1.4f}, {100, 1.3f}, {15, 0.0f}}},  // NineTail
    }};
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const HeroStats s = value.stats(hero);
        for (std::size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(s[g].base, expected[hero][g].base) << "hero " << hero << " group " << g;
            // Parsing must give the nearest float to the decimal text.
            EXPECT_EQ(s[g].growth, expected[hero][g].growth) << "hero " << hero << " group " << g;
        }
    }
}

TEST(HeroValueRows, MalformedGroupsReadAsZero) {
    struct Case {
        const char* row;
        std::array<StatGrowth, 4> stats;
    };
    const Case cases[] = {
        {"", {}},
        {"50-5.5", {{{50, 5.5f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}}}},
        {"50@22-1.6@x-1@10-y", {{{0, 0.0f}, {22, 1.6f}, {0, 1.0f}, {10, 0.0f}}}},
    };
    for (const Case& c : cases) {
        const HeroStats s = HeroValues::parse_row(c.row);
        for (std::size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(s[g].base, c.stats[g].base) << c.row << " group " << g;
            EXPECT_EQ(s[g].growth, c.stats[g].growth) << c.row << " group " << g;
        }
    }
}

TEST(HeroValueRounding, RosterRoundsHalvesToEvenBattleRoundsDown) {
    // A growth of 0.5 from base 0 lands on a half at every odd level.
    struct Case {
        int level;
        int battle;
        int roster;
    };
    const Case cases[] = {
        {1, 0, 0},  // 0.5: down to 0, even neighbour 0
        {2, 1, 1},  // 1.0
        {3, 1, 2},  // 1.5: even neighbour 2
        {5, 2, 2},  // 2.5: even neighbour 2
        {7, 3, 4},  // 3.5: even neighbour 4
    };
    const StatGrowth half{0, 0.5f};
    for (const Case& c : cases) {
        EXPECT_EQ(HeroValues::battle_stat(half, c.level), c.battle) << "L = " << c.level;
        EXPECT_EQ(HeroValues::roster_stat(half, c.level), c.roster) << "L = " << c.level;
    }
}

// Values per hero and party level. Each row's comment holds the four sums
// base + growth x L; battle = the sum rounded down, roster = the sum rounded
// to nearest with .5 going to the even neighbour.
struct LevelCase {
    int hero;
    int level;
    std::array<int, 4> battle;  // VIT, ATK, SPD, CRI
    std::array<int, 4> roster;
};

const LevelCase kLevelCases[] = {
    // Jieun: 50 + 5.5L, 22 + 1.6L, 110 + L, 10 + 0.3L
    {0, 0, {50, 22, 110, 10}, {50, 22, 110, 10}},     // 50, 22, 110, 10
    {0, 1, {55, 23, 111, 10}, {56, 24, 111, 10}},     // 55.5, 23.6, 111, 10.3
    {0, 2, {61, 25, 112, 10}, {61, 25, 112, 11}},     // 61, 25.2, 112, 10.6
    {0, 3, {66, 26, 113, 10}, {66, 27, 113, 11}},     // 66.5, 26.8, 113, 10.9
    {0, 10, {105, 38, 120, 13}, {105, 38, 120, 13}},  // 105, 38, 120, 13
    {0, 30, {215, 70, 140, 19}, {215, 70, 140, 19}},  // 215, 70, 140, 19
    // Jaeyeol: 50 + 9L, 25 + 1.2L, 85 + L, 15 + 0.6L
    {1, 0, {50, 25, 85, 15}, {50, 25, 85, 15}},       // 50, 25, 85, 15
    {1, 1, {59, 26, 86, 15}, {59, 26, 86, 16}},       // 59, 26.2, 86, 15.6
    {1, 2, {68, 27, 87, 16}, {68, 27, 87, 16}},       // 68, 27.4, 87, 16.2
    {1, 3, {77, 28, 88, 16}, {77, 29, 88, 17}},       // 77, 28.6, 88, 16.8
    {1, 10, {140, 37, 95, 21}, {140, 37, 95, 21}},    // 140, 37, 95, 21
    {1, 30, {320, 61, 115, 33}, {320, 61, 115, 33}},  // 320, 61, 115, 33
    // Yelim: 50 + 7.5L, 15 + 0.5L, 110 + 1.2L, 10 + 0.4L
    {2, 0, {50, 15, 110, 10}, {50, 15, 110, 10}},     // 50, 15, 110, 10
    {2, 1, {57, 15, 111, 10}, {58, 16, 111, 10}},     // 57.5, 15.5, 111.2, 10.4
    {2, 2, {65, 16, 112, 10}, {65, 16, 112, 11}},     // 65, 16, 112.4, 10.8
    {2, 3, {72, 16, 113, 11}, {72, 16, 114, 11}},     // 72.5, 16.5, 113.6, 11.2
    {2, 10, {125, 20, 122, 14}, {125, 20, 122, 14}},  // 125, 20, 122, 14
    {2, 30, {275, 30, 146, 22}, {275, 30, 146, 22}},  // 275, 30, 146, 22
    // Nora: 50 + 6L, 18 + 1.2L, 120 + 1.5L, 10 + 0.5L
    {3, 0, {50, 18, 120, 10}, {50, 18, 120, 10}},     // 50, 18, 120, 10
    {3, 1, {56, 19, 121, 10}, {56, 19, 122, 10}},     // 56, 19.2, 121.5, 10.5
    {3, 2, {62, 20, 123, 11}, {62, 20, 123, 11}},     // 62, 20.4, 123, 11
    {3, 3, {68, 21, 124, 11}, {68, 22, 124, 12}},     // 68, 21.6, 124.5, 11.5
    {3, 10, {110, 30, 135, 15}, {110, 30, 135, 15}},  // 110, 30, 135, 15
    {3, 30, {230, 54, 165, 25}, {230, 54, 165, 25}},  // 230, 54, 165, 25
    // Queen: 50 + 7.5L, 20 + 0.8L, 105 + 1.1L, 50 + 0.3L
    {4, 0, {50, 20, 105, 50}, {50, 20, 105, 50}},     // 50, 20, 105, 50
    {4, 1, {57, 20, 106, 50}, {58, 21, 106, 50}},     // 57.5, 20.8, 106.1, 50.3
    {4, 2, {65, 21, 107, 50}, {65, 22, 107, 51}},     // 65, 21.6, 107.2, 50.6
    {4, 3, {72, 22, 108, 50}, {72, 22, 108, 51}},     // 72.5, 22.4, 108.3, 50.9
    {4, 10, {125, 28, 116, 53}, {125, 28, 116, 53}},  // 125, 28, 116, 53
    {4, 30, {275, 44, 138, 59}, {275, 44, 138, 59}},  // 275, 44, 138, 59
    // NineTail: 50 + 6L, 18 + 1.4L, 100 + 1.3L, 15 + 0L
    {5, 0, {50, 18, 100, 15}, {50, 18, 100, 15}},     // 50, 18, 100, 15
    {5, 1, {56, 19, 101, 15}, {56, 19, 101, 15}},     // 56, 19.4, 101.3, 15
    {5, 2, {62, 20, 102, 15}, {62, 21, 103, 15}},     // 62, 20.8, 102.6, 15
    {5, 3, {68, 22, 103, 15}, {68, 22, 104, 15}},     // 68, 22.2, 103.9, 15
    {5, 10, {110, 32, 113, 15}, {110, 32, 113, 15}},  // 110, 32, 113, 15
    {5, 30, {230, 60, 139, 15}, {230, 60, 139, 15}},  // 230, 60, 139, 15
};

TEST(HeroValues, MatchTheHandWorkedTableInBattleAndOnTheRoster) {
    const HeroValues value;
    const HeroStat stats[] = {HeroStat::kVitality, HeroStat::kAttack, HeroStat::kSpeed,
                              HeroStat::kCriticalRate};
    for (const LevelCase& c : kLevelCases) {
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(value.battle_value(c.hero, stats[s], c.level), c.battle[s])
                << "hero " << c.hero << " L " << c.level << " stat " << s;
            EXPECT_EQ(value.roster_value(c.hero, stats[s], c.level), c.roster[s])
                << "hero " << c.hero << " L " << c.level << " stat " << s;
        }
        const BattleValues b = value.battle_values(c.hero, c.level);
        EXPECT_EQ((std::array<int, 4>{b.vitality, b.attack, b.speed, b.critical_rate}), c.battle)
            << "hero " << c.hero << " L " << c.level;
    }
}

TEST(HeroValues, PartyLifeSumsEveryHerosBattleVit) {
    const HeroValues value;
    struct Case {
        int level;
        int life;
    };
    const Case cases[] = {
        {0, 300},    // 6 x 50
        {1, 340},    // 55 + 59 + 57 + 56 + 57 + 56 (55.5 and 57.5 round down)
        {2, 383},    // 61 + 68 + 65 + 62 + 65 + 62
        {3, 423},    // 66 + 77 + 72 + 68 + 72 + 68 (66.5 and 72.5 round down)
        {10, 715},   // 105 + 140 + 125 + 110 + 125 + 110
        {30, 1545},  // 215 + 320 + 275 + 230 + 275 + 230
    };
    for (const Case& c : cases) EXPECT_EQ(value.party_max_life(c.level), c.life) << "L " << c.level;
}

TEST(HeroValues, TiesAtLevelFiveComeFromSinglePrecisionArithmetic) {
    const HeroValues value;
    struct Case {
        int hero;
        HeroStat stat;
        int battle;
        int roster;
    };
    const Case cases[] = {
        // 1.1 is stored as 9227469 x 2^-23; times 5 that is 46137345 x 2^-23,
        // which single precision (steps of 4 x 2^-23 between 4 and 8) rounds
        // to exactly 5.5. 105 + 5.5 = 110.5 goes to the even 110. The same
        // sum kept in double is 110.50000012 and would show 111.
        {4, HeroStat::kSpeed, 110, 110},
        // 0.3 is 10066330 x 2^-25; times 5 is 50331650 x 2^-25, halfway
        // between two floats, so it rounds to the even one: exactly 1.5.
        // 10 + 1.5 = 11.5 goes to the even 12.
        {0, HeroStat::kCriticalRate, 11, 12},
        // 1.3 is 10905190 x 2^-23; times 5 is 54525950 x 2^-23, again a
        // halfway case that rounds to exactly 6.5; 106.5 goes to 106.
        {5, HeroStat::kSpeed, 106, 106},
        // Exact halves: 50 + 27.5 = 77.5 -> 78; 120 + 7.5 = 127.5 -> 128;
        // 10 + 2.5 = 12.5 -> 12; 15 + 2.5 = 17.5 -> 18; 50 + 1.5 = 51.5 -> 52.
        {0, HeroStat::kVitality, 77, 78},
        {3, HeroStat::kSpeed, 127, 128},
        {3, HeroStat::kCriticalRate, 12, 12},
        {2, HeroStat::kAttack, 17, 18},
        {4, HeroStat::kCriticalRate, 51, 52},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value.battle_value(c.hero, c.stat, 5), c.battle) << "hero " << c.hero;
        EXPECT_EQ(value.roster_value(c.hero, c.stat, 5), c.roster) << "hero " << c.hero;
    }
}

TEST(HeroValues, FixedCriticalRatesAndOutOfRangeHeroes) {
    const HeroValues value;
    for (int level = 0; level <= 38; ++level) {
        EXPECT_EQ(value.battle_value(5, HeroStat::kCriticalRate, level), 15) << "NineTail, L " << level;
        EXPECT_EQ(value.roster_value(5, HeroStat::kCriticalRate, level), 15) << "NineTail, L " << level;
    }
    EXPECT_EQ(value.battle_value(4, HeroStat::kCriticalRate, 0), 50);
    // A stored hero index outside 0..5 reads hero 0 rather than past the table.
    EXPECT_EQ(value.battle_value(9, HeroStat::kVitality, 1), 55);
    EXPECT_EQ(value.battle_value(-1, HeroStat::kAttack, 1), 23);
}

TEST(SkillManaCost, MatchesTheCostTable) {
    const HeroValues value;
    const std::array<std::array<int, 3>, kHeroCount> skills = {{
        {3, 3, 3},  // Jieun
        {1, 1, 4},  // Jaeyeol
        {2, 3, 4},  // Yelim
        {2, 3, 4},  // Nora
        {3, 4, 4},  // Queen
        {3, 3, 1},  // NineTail
    }};
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const auto& row = value.skill_mana_cost[static_cast<std::size_t>(hero)];
        EXPECT_EQ(row[0], 0) << "leader slot, hero " << hero;
        EXPECT_EQ(row[4], 0) << "passive slot, hero " << hero;
        for (int skill = 1; skill <= 3; ++skill)
            EXPECT_EQ(value.mana_cost(hero, skill), skills[hero][skill - 1])
                << "hero " << hero << " skill " << skill;
        EXPECT_EQ(value.mana_cost(hero, 9), 0) << "normal attack, hero " << hero;
    }
    EXPECT_EQ(value.mana_cost(6, 1), 0);
}

TEST(EnemyLevels, StagesDrawFromTheirPools) {
    const HeroValues value;
    const std::vector<std::vector<int>> pools = {
        {1, 1, 1, 2},
        {1, 2, 2, 3},
        {2, 3, 3, 4, 4},
        {5},
        {5, 6, 6, 7},
        {6, 7, 7, 8, 8, 9},
        {10},
        {11, 12, 12, 13, 13, 14},
        {15},
        {15, 16, 16, 17, 18},
        {17, 18, 18, 19, 20},
        {20},
        {21, 22, 22, 23, 23, 24, 25},
        {25},
        {26, 27, 27, 28, 28, 29, 29},
        {30},
    };
    ASSERT_EQ(value.enemy_levels.size(), pools.size());
    for (std::size_t stage = 0; stage < pools.size(); ++stage) {
        EXPECT_EQ(value.enemy_levels[stage], pools[stage]) << "stage " << stage;
        for (std::size_t i = 0; i < pools[stage].size(); ++i)
            EXPECT_EQ(value.enemy_level(static_cast<int>(stage), static_cast<int>(i), false), pools[stage][i])
                << "stage " << stage << " draw " << i;
    }
    // Stage 0 yields level 1 for three draws of four.
    int ones = 0;
    for (int i = 0; i < 4; ++i) ones += value.enemy_level(0, i, false) == 1 ? 1 : 0;
    EXPECT_EQ(ones, 3);
    // Boss stages hold one level.
    for (int boss : {3, 6, 8, 11, 13, 15})
        EXPECT_EQ(value.enemy_levels[static_cast<std::size_t>(boss)].size(), 1u) << "stage " << boss;
    EXPECT_EQ(value.enemy_level(15, 0, false), 30);
}

TEST(EnemyLevels, TutorialAndOutOfRangeDraws) {
    const HeroValues value;
    struct Case {
        int stage, draw;
        bool tutorial;
        int level;
    };
    const Case cases[] = {
        {0, 3, true, 1},  // the tutorial always fights level 1
        {15, 0, true, 1},   {14, 6, true, 1},
        {14, 6, false, 29}, {0, 9, false, 2},  // a draw past the pool reads its last entry
        {20, 0, false, 30},                    // a stage past the map reads the last stage
        {-3, 0, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value.enemy_level(c.stage, c.draw, c.tutorial), c.level)
            << "stage " << c.stage << " draw " << c.draw << " tutorial " << c.tutorial;
}

}  // namespace
}  // namespace jq
