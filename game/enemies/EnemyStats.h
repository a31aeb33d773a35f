#pragma once
// The enemy value tables: which enemies a stage group can field, and the formulas and
// tables that give an enemy its maximum life, attack and speed.
#include <array>
#include <string>

namespace jq {

class EnemyStats {
public:
    static constexpr int kNormalCount = 15;
    static constexpr int kBossRows = 7;
    std::array<std::array<std::string, 4>, 6> stage_enemies = {{
        {"Enemy_0", "Enemy_1", "Enemy_4", "Enemy_6"},
        {"Enemy_3", "Enemy_11", "Enemy_5", "Enemy_10"},
        {"Enemy_2", "Enemy_12", "Enemy_13", "Enemy_12"},
        {"Enemy_1", "Enemy_8", "Enemy_10", "Enemy_8"},
        {"Enemy_5", "Enemy_6", "Enemy_7", "Enemy_11"},
        {"Enemy_14", "Enemy_9", "Enemy_12", "Enemy_7"},
    }};
    // Life, attack and speed factors per normal enemy number.
    std::array<std::array<float, 3>, kNormalCount> normal_factors = {{
        {1.1f, 1.02f, 1.0f},
        {0.97f, 1.12f, 1.06f},
        {1.05f, 1.04f, 1.06f},
        {1.02f, 1.03f, 1.15f},
        {1.03f, 1.04f, 1.17f},
        {0.98f, 1.13f, 1.11f},
        {1.1f, 1.03f, 1.1f},
        {1.04f, 1.1f, 1.1f},
        {0.98f, 1.15f, 1.12f},
        {1.15f, 0.98f, 1.12f},
        {1.08f, 1.16f, 0.9f},
        {1.18f, 1.1f, 0.94f},
        {1.12f, 1.06f, 1.05f},
        {1.07f, 1.07f, 1.16f},
        {1.12f, 1.09f, 1.06f},
    }};
    // Maximum life, attack and speed per boss number (row 6 is Nora as an opponent).
    std::array<std::array<int, 3>, kBossRows> boss_stats = {{
        {480, 50, 105},
        {780, 65, 95},
        {1250, 84, 115},
        {1830, 112, 110},
        {2750, 127, 112},
        {3500, 140, 141},
        {500, 30, 120},
    }};

    // Stat formulas of a normal enemy, in single precision operation by operation.
    // While the tutorial runs every enemy has 60 life.
    int max_hp(int number, int level, bool tutorial) const;
    int attack(int number, int level) const;
    int speed(int number, int level) const;

private:
    static int clamp_number(int n) { return n < 0 ? 0 : (n >= kNormalCount ? kNormalCount - 1 : n); }
};

}  // namespace jq
