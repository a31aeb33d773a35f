#include "game/enemies/Enemy_Value.h"

#include <cmath>

namespace jq {

// The level formulas divide by (50 - lv), (200 - 2 lv) and (41 - lv): levels come from
// the stage tables (1..30), far from those poles. A number outside the table is
// clamped to it rather than read past its end.

int Enemy_Value::MaxHP(int Number, int lv, bool tutorial) const {
    if (tutorial) return 60;
    const float f = Monster_Value[static_cast<size_t>(clamp_number(Number))][0];
    const float l = static_cast<float>(lv);
    const float q = l / static_cast<float>(50 - lv);
    const float base = q * 1000.0f + static_cast<float>(70 - 2 * lv);
    return static_cast<int>(std::ceil(base * f));
}

int Enemy_Value::Atk(int Number, int lv) const {
    const float f = Monster_Value[static_cast<size_t>(clamp_number(Number))][1];
    const float l = static_cast<float>(lv);
    const float q = l / static_cast<float>(200 - 2 * lv);
    const float base = q * 1000.0f + static_cast<float>(55 - 4 * lv);
    return static_cast<int>(std::ceil(base * f));
}

int Enemy_Value::Speed(int Number, int lv) const {
    const float f = Monster_Value[static_cast<size_t>(clamp_number(Number))][2];
    const float l = static_cast<float>(lv);
    const float q = l / static_cast<float>(41 - lv);
    const float s = std::ceil(q * 11.0f + static_cast<float>(lv + 85));
    return static_cast<int>(std::ceil(f * s));
}

}  // namespace jq
