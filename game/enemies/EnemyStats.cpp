#include "game/enemies/EnemyStats.h"

#include <cmath>

namespace jq {

// The level formulas divide by (50 - level), (200 - 2 level) and (41 - level): levels come from
// the stage tables (1..30), far from those poles. A number outside the table is
// clamped to it rather than read past its end.

int EnemyStats::max_hp(int number, int level, bool tutorial) const {
    if (tutorial) return 60;
    const float f = normal_factors[static_cast<size_t>(clamp_number(number))][0];
    const float l = static_cast<float>(level);
    const float q = l / static_cast<float>(50 - level);
    const float base = q * 1000.0f + static_cast<float>(70 - 2 * level);
    return static_cast<int>(std::ceil(base * f));
}

int EnemyStats::attack(int number, int level) const {
    const float f = normal_factors[static_cast<size_t>(clamp_number(number))][1];
    const float l = static_cast<float>(level);
    const float q = l / static_cast<float>(200 - 2 * level);
    const float base = q * 1000.0f + static_cast<float>(55 - 4 * level);
    return static_cast<int>(std::ceil(base * f));
}

int EnemyStats::speed(int number, int level) const {
    const float f = normal_factors[static_cast<size_t>(clamp_number(number))][2];
    const float l = static_cast<float>(level);
    const float q = l / static_cast<float>(41 - level);
    const float s = std::ceil(q * 11.0f + static_cast<float>(level + 85));
    return static_cast<int>(std::ceil(f * s));
}

}  // namespace jq
