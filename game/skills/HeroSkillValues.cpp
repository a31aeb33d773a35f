/*
 * Works out skill numbers from plain arguments, keeping no state, so equal inputs give equal
 * results. Whole-number results made from fractions are rounded up, and limits are applied last.
 */
#include "game/skills/HeroSkillValues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace jq::hero_skill {

namespace {
int ceil_int(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace

// Life 7 gives 5.6, so 6 remain; life 1 stays 1.
int jaeyeol_life_after_cost(int life) { return std::max(1, ceil_int(static_cast<float>(life) * 0.8f)); }

// The floor holds up to a gauge of about 71; a gauge of 100 gives 0.28.
float queen_sting_factor(float enemy_gauge) { return std::max(0.2f, enemy_gauge * 0.0028f); }

int queen_honey_heal(int vit) { return ceil_int(static_cast<float>(vit) * 0.5f); }

int yelim_stacks(int right_in_series) {
    constexpr std::array<int, 4> kStacks = {0, 1, 3, 5};
    // The clamp keeps the index inside the table: 5 right answers still give 5 stacks.
    return kStacks[static_cast<size_t>(std::clamp(right_in_series, 0, 3))];
}

int yelim_burst(float quiz_factor, int attack, int enemy_poison) {
    const float half = static_cast<float>(attack) * 0.5f;
    return std::max(1, ceil_int(quiz_factor * half * static_cast<float>(enemy_poison)));
}

float nora_speed_share(int speed, bool speed_up) {
    // The speed-up applies before the limits: speed 100 gives 0.3, or 0.375 with it.
    const float s = static_cast<float>(speed) * 0.003f * (speed_up ? 1.25f : 1.0f);
    return std::clamp(s, 0.25f, 0.6f);
}

int nora_gold(int enemy_level, bool critical, int draw) { return enemy_level * (critical ? 7 : draw); }

float tamamo_lotus_factor(int hp, int max_hp) {
    // A maximum of 0 is divided as 1.
    return static_cast<float>(hp) / static_cast<float>(std::max(1, max_hp)) * 0.7f + 0.3f;
}

float tamamo_blizzard_factor(int right_in_battle) {
    return static_cast<float>(right_in_battle) * 0.03f + 0.25f;
}

bool tamamo_soul_taken(int draw, int right_in_battle, bool boss) {
    // With 10 right answers c is 14, so draws 0 to 13 succeed.
    const float c = static_cast<float>(right_in_battle) * 0.5f + 9.0f;
    return static_cast<float>(draw) < c && !boss;
}

}  // namespace jq::hero_skill
